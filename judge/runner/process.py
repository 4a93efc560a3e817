"""Runs one program as the contest system does: standard input from a file,
standard output and standard error into files. The program runs under the
kit's launcher kit_run, which applies the address-space and CPU-time limits
and reports the CPU time and peak memory of the program alone (from wait4
on it); a wall-clock guard here stops a program that waits instead of
computing."""

import os
import signal
import time
from dataclasses import dataclass


@dataclass
class Run:
    exit_code: int | None   # None when a signal ended the program
    signal: int | None
    cpu: float              # user + system seconds
    wall: float
    memory_kb: int          # peak resident memory
    killed: bool            # stopped by the CPU limit or the wall-clock guard

    @property
    def ok(self):
        return not self.killed and self.signal is None and self.exit_code == 0


class LaunchError(Exception):
    pass


def run_program(launcher, argv, stdin_path, stdout_path, stderr_path, wall_limit, memory_mb=None, cpu_limit=None):
    """Runs argv (argv[0] a path) through the launcher and waits for it.
    Raises LaunchError only when the launcher itself fails."""
    stats = stdout_path + ".stats" if stdout_path != os.devnull else stderr_path + ".stats"
    command = [launcher, stats, f"{cpu_limit or 0:.3f}", str(int(memory_mb or 0))] + list(argv)
    fds = [os.open(stdin_path, os.O_RDONLY),
           os.open(stdout_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
           os.open(stderr_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)]
    try:
        actions = [(os.POSIX_SPAWN_DUP2, fd, target) for target, fd in enumerate(fds)]
        start = time.monotonic()
        pid = os.posix_spawn(launcher, command, os.environ, file_actions=actions, setpgroup=0)
    finally:
        for fd in fds:
            os.close(fd)
    guarded = False
    delay = 0.001
    while True:
        done, status, _ = os.wait4(pid, 0 if guarded else os.WNOHANG)
        if done:
            break
        if time.monotonic() - start > wall_limit:
            try:
                os.killpg(pid, signal.SIGKILL)   # the launcher and the program
            except ProcessLookupError:
                pass
            guarded = True
            continue
        time.sleep(delay)
        delay = min(delay * 2, 0.02)
    wall = time.monotonic() - start
    if guarded:
        return Run(None, signal.SIGKILL, wall, wall, 0, True)
    try:
        with open(stats) as f:
            how, number, _, cpu, _, memory, _, killed = f.read().split()
        os.remove(stats)
    except (OSError, ValueError):
        raise LaunchError(f"{launcher} failed on {argv[0]} (status {status}): {first_line(stderr_path)}")
    return Run(exit_code=int(number) if how == "exit" else None, signal=int(number) if how == "signal" else None,
               cpu=float(cpu), wall=wall, memory_kb=int(memory), killed=killed == "1")


def first_line(path, limit=200):
    """The first non-empty line of a text file, shortened, for messages."""
    try:
        with open(path, "rb") as f:
            text = f.read(4096).decode("utf-8", "replace")
    except OSError:
        return ""
    for line in text.splitlines():
        if line.strip():
            return line.strip()[:limit]
    return ""
