"""Runs one program as the contest system does: standard input from a file,
standard output and standard error into files. The program runs under the
kit's launcher kit_run, which applies the address-space and CPU-time limits
and reports the CPU time and peak memory of the program alone (from wait4
on it); a wall-clock guard here stops a program that waits instead of
computing, by asking kit_run to stop it, so that its figures stay its own.
Only when kit_run does not answer are they lost (None)."""

import os
import signal
import time
from dataclasses import dataclass


@dataclass
class Run:
    exit_code: int | None   # None when a signal ended the program
    signal: int | None
    cpu: float | None       # user + system seconds; None: not measured
    wall: float
    memory_kb: int | None   # peak resident memory; None: not measured
    killed: bool            # stopped by the CPU limit or the wall-clock guard

    @property
    def ok(self):
        return not self.killed and self.signal is None and self.exit_code == 0


class LaunchError(Exception):
    pass


# Seconds kit_run gets to stop its program and write the figures once the
# guard fires, before everything in its process group is killed.
STOP_GRACE = 5.0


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
    guarded_at = None
    forced = False
    delay = 0.001
    while True:
        # Wait without reaping, so the process group stays ours until
        # whatever the program left behind is killed below.
        if os.waitid(os.P_PID, pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is not None:
            break
        now = time.monotonic()
        if guarded_at is None and now - start > wall_limit:
            os.kill(pid, signal.SIGTERM)   # kit_run stops the program and measures it
            guarded_at = now
        elif guarded_at is not None and not forced and now - guarded_at > STOP_GRACE:
            _kill_group(pid)
            forced = True
        time.sleep(delay)
        delay = min(delay * 2, 0.02)
    if guarded_at is not None:
        _kill_group(pid)   # children the program started
    _, status = os.waitpid(pid, 0)
    wall = time.monotonic() - start
    if forced:
        return Run(None, signal.SIGKILL, None, wall, None, True)
    try:
        with open(stats) as f:
            how, number, _, cpu, _, memory, _, killed = f.read().split()
        os.remove(stats)
    except (OSError, ValueError):
        raise LaunchError(f"{launcher} failed on {argv[0]} (status {status}): {first_line(stderr_path)}")
    return Run(exit_code=int(number) if how == "exit" else None, signal=int(number) if how == "signal" else None,
               cpu=float(cpu), wall=wall, memory_kb=int(memory), killed=killed == "1" or guarded_at is not None)


def _kill_group(pid):
    try:
        os.killpg(pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass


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
