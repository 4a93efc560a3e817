"""Runs one program as the contest system does: standard input from a file,
standard output and standard error into files. A wall-clock guard kills a
program that runs too long; an optional address-space limit stops one that
takes too much memory. CPU time and peak memory come from the kernel's
resource usage of the finished process, so they stay meaningful on a
loaded machine. A program over its CPU-time limit is stopped as soon as
the polling sees it (from /proc), so a slow solver costs about its limit."""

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
    killed: bool            # stopped by the wall-clock guard or the CPU limit

    @property
    def ok(self):
        return not self.killed and self.signal is None and self.exit_code == 0


TICKS = os.sysconf("SC_CLK_TCK")


def _cpu_so_far(pid):
    """CPU seconds of a running process, or 0 when /proc cannot tell."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS   # utime, stime
    except (OSError, IndexError, ValueError):
        return 0.0


def run_program(argv, stdin_path, stdout_path, stderr_path, wall_limit, memory_mb=None, cpu_limit=None):
    """Runs argv (argv[0] a path) and waits for it; never raises for the
    program's own failures, only when it cannot be started."""
    if memory_mb:
        # The shell sets the limit and replaces itself by the program.
        argv = ["/bin/sh", "-c", f'ulimit -v {int(memory_mb) * 1024} && exec "$0" "$@"'] + list(argv)
    fds = [os.open(stdin_path, os.O_RDONLY),
           os.open(stdout_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
           os.open(stderr_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)]
    try:
        actions = [(os.POSIX_SPAWN_DUP2, fd, target) for target, fd in enumerate(fds)]
        start = time.monotonic()
        pid = os.posix_spawn(argv[0], list(argv), os.environ, file_actions=actions, setpgroup=0)
    finally:
        for fd in fds:
            os.close(fd)
    killed = False
    delay = 0.001
    while True:
        done, status, usage = os.wait4(pid, 0 if killed else os.WNOHANG)
        if done:
            break
        if time.monotonic() - start > wall_limit or (cpu_limit is not None and _cpu_so_far(pid) > cpu_limit):
            try:
                os.killpg(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            killed = True
            continue
        time.sleep(delay)
        delay = min(delay * 2, 0.02)
    wall = time.monotonic() - start
    return Run(exit_code=os.waitstatus_to_exitcode(status) if os.WIFEXITED(status) else None,
               signal=os.WTERMSIG(status) if os.WIFSIGNALED(status) else None,
               cpu=usage.ru_utime + usage.ru_stime, wall=wall,
               memory_kb=usage.ru_maxrss, killed=killed)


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
