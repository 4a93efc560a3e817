"""Runs one program as the contest system does: standard input from a file,
standard output and standard error into files. Every program goes through
the kit's launcher kit_run, which holds it to the limits (CPU time over all
its processes, resident memory, output, process count, wall clock), ends
every process it started and reports the figures. Untrusted programs
(solvers, solutions, mutants) also run inside the sandbox (sandbox.py):
their own namespaces, no kit file in sight, a fresh empty working folder.
Every launch gets a control group of its own where they can be made
(cgroups.py): the kernel's totals are the figures, and whatever is left in
the group is killed. A program gets its test read-only inside the sandbox
(bound read-only, opened there), and a private copy without it: whatever
it does to its standard input reaches no file that another run, the
checker or the cache reads.
This is the one launch path of the kit; a guard here only catches a
launcher that does not end.

Ctrl-C: interrupt() ends every launch under way, and every later call
raises Interrupted, so that nothing an interrupted run measured is kept."""

import fcntl
import os
import select
import shutil
import signal
import tempfile
import threading
import time
from dataclasses import dataclass

from . import cgroups
from . import sandbox as sandboxes


@dataclass
class Run:
    exit_code: int | None   # None when a signal ended the program
    signal: int | None
    cpu: float | None       # user + system seconds of all its processes; None: not measured
    wall: float
    memory_kb: int | None   # peak resident memory; None: not measured
    killed: bool            # stopped by a limit or the guard
    limit: str = "none"     # the limit that stopped it: cpu, wall, memory, output, processes, stopped, lost
    output_bytes: int = 0   # standard output and error, as written
    note: str = ""          # why the figures are missing (limit "lost")

    @property
    def ok(self):
        return not self.killed and self.signal is None and self.exit_code == 0


class LaunchError(Exception):
    """The launcher cannot be started at all (a missing or broken kit_run)."""


class Interrupted(Exception):
    """The run is being interrupted (Ctrl-C): nothing is launched any more."""


# Tasks (processes and threads) a program may have alive at once, per
# process of its limit: the kernel's task limit in a control group, sized so
# that 32 processes, or one process with 48 threads, fit well within it.
TASKS_PER_PROCESS = 8
# The descriptor numbers the launcher gets: standard input, output, error,
# the figures, then those of the control group's folders.
GROUP_FDS_FROM = 4

# Seconds past the wall-clock limit before a launcher that has not ended is
# killed with everything it started.
STOP_GRACE = 5.0

_running = {}                 # pid of a launch -> True when sandboxed
_lock = threading.Lock()
_interrupted = threading.Event()


def run_program(launcher, argv, stdin_path, stdout_path, stderr_path, wall_limit, memory_mb=None, cpu_limit=None,
                output_bytes=None, stack_mb=None, processes=None, sandbox=None):
    """Runs argv (argv[0] a path) through the launcher under the limits
    (None: none; the stack gets the memory limit unless stack_mb says
    otherwise) and waits for it. sandbox: True inside the sandbox (the
    caller has settled with sandbox.choose() that it can be made), False
    without, None as the kit runs untrusted programs (sandbox.default()).
    Never raises for what the program does; LaunchError when the launcher
    cannot start."""
    if sandbox is None:
        sandbox = sandboxes.default()
    limits = ["--cpu", f"{cpu_limit or 0:.3f}", "--wall", f"{wall_limit:.3f}", "--memory", str(int(memory_mb or 0)),
              "--stack", str(int(stack_mb or memory_mb or 0)), "--output", str(int(output_bytes or 0)),
              "--processes", str(int(processes or 0)), "--tasks", str(int(processes or 0) * TASKS_PER_PROCESS),
              "--stats-fd", "3"]
    try:
        group = cgroups.make()
    except cgroups.GroupError as e:
        raise LaunchError(str(e))
    folder = test = None
    try:
        if group:
            numbers = range(GROUP_FDS_FROM, GROUP_FDS_FROM + len(group.fds))
            limits += ["--cgroup", group.argument(numbers)]
        if sandbox:
            start_sandbox, inside, test = sandboxes.command(launcher, argv, output_bytes, stdin_path)
            command = start_sandbox + limits + (["--stdin", test] if test else []) + ["--"] + inside
        else:
            # Without the sandbox too the program starts in an empty folder of its
            # own, so the files it is given are named from the root.
            folder = tempfile.mkdtemp(prefix="kit-run-")
            command = ([launcher] + limits + ["--chdir", folder, "--"]
                       + [os.path.abspath(word) if os.path.isfile(word) else word for word in argv])
        return _launch(command, sandbox, None if test else stdin_path, stdout_path, stderr_path, wall_limit,
                       group.fds if group else [])
    finally:
        if group:
            group.end()
        if folder:
            shutil.rmtree(folder, ignore_errors=True)


def _private_input(path):
    """A descriptor of a private copy of the file at path, read from its
    start (memory only, gone with its last descriptor): what a program does
    to it reaches no file. Special files (/dev/null) are opened as they are."""
    if not os.path.isfile(path):
        return os.open(path, os.O_RDONLY)
    copy = os.memfd_create(os.path.basename(path), os.MFD_CLOEXEC)
    try:
        with open(path, "rb") as source:
            while os.sendfile(copy, source.fileno(), None, 1 << 30):
                pass
        os.lseek(copy, 0, os.SEEK_SET)
    except BaseException:
        os.close(copy)
        raise
    return copy


def _launch(command, sandbox, stdin_path, stdout_path, stderr_path, wall_limit, group_fds):
    """stdin_path None: the launcher opens the program's input itself."""
    stats_read, stats_write = os.pipe()
    fds = [_private_input(stdin_path or os.devnull),
           os.open(stdout_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
           os.open(stderr_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644), stats_write]
    try:
        # The group's descriptors reach this launcher only: dup2 makes
        # inheritable copies in its process alone, never in a launch beside
        # it. Each source first above every target, so that no dup2 replaces
        # a descriptor still to be copied.
        every = fds + list(group_fds)   # GROUP_FDS_FROM is len(fds)
        sources = [fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, len(every)) for fd in every]
        fds += sources
        actions = [(os.POSIX_SPAWN_DUP2, fd, target) for target, fd in enumerate(sources)]
        with _lock:
            if _interrupted.is_set():
                raise Interrupted()
            start = time.monotonic()
            try:
                pid = os.posix_spawn(command[0], command, sandboxes.ENVIRONMENT if sandbox else os.environ,
                                     file_actions=actions, setpgroup=0)
            except OSError as e:
                raise LaunchError(f"cannot start {command[0]}: {e.strerror}")
            _running[pid] = sandbox
    finally:
        for fd in fds:
            os.close(fd)
    try:
        status, forced = _wait(pid, start, wall_limit)
        wall = time.monotonic() - start
        stats = _read_all(stats_read)
    except BaseException:
        # Ctrl-C while this thread waits: this launch ends with the run.
        _end([pid] if sandbox else [], [] if sandbox else [pid])
        try:
            os.waitpid(pid, 0)
        except ChildProcessError:
            pass
        raise
    finally:
        os.close(stats_read)
        with _lock:
            _running.pop(pid, None)
    if _interrupted.is_set():
        raise Interrupted()
    if forced:
        return Run(None, signal.SIGKILL, None, wall, None, True, "wall", note="the launcher did not end in time")
    try:
        how, number, _, cpu, _, memory, _, written, _, limit = stats.split()
        run = Run(exit_code=int(number) if how == "exit" else None, signal=int(number) if how == "signal" else None,
                  cpu=float(cpu), wall=wall, memory_kb=int(memory), killed=limit != "none", limit=limit,
                  output_bytes=int(written))
    except ValueError:
        how = (f"killed by signal {os.WTERMSIG(status)}" if os.WIFSIGNALED(status)
               else f"exit {os.WEXITSTATUS(status)}")
        detail = first_line(stderr_path)
        return Run(None, None, None, wall, None, True, "lost",
                   note=f"{os.path.basename(command[0])} gave no figures ({how})" + (f": {detail}" if detail else ""))
    return run


def _wait(pid, start, wall_limit):
    """(wait status, whether the guard had to kill it). Waits without
    reaping first, so that the process group stays ours until whatever the
    launcher left behind is killed; on a pidfd when the system has them, so
    that the end is seen at once."""
    try:
        pidfd = os.pidfd_open(pid)
    except (AttributeError, OSError):
        pidfd = None
    delay = 0.001
    forced = False
    try:
        while os.waitid(os.P_PID, pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is None:
            if not forced and time.monotonic() - start > wall_limit + STOP_GRACE:
                _kill_group(pid)
                forced = True
            if pidfd is not None:
                select.select([pidfd], [], [], 0.5)
            else:
                time.sleep(delay)
                delay = min(delay * 2, 0.02)
    finally:
        if pidfd is not None:
            os.close(pidfd)
    _kill_group(pid)   # a launcher killed by its program may leave processes in its group
    _, status = os.waitpid(pid, 0)
    return status, forced


def _read_all(fd):
    chunks = []
    os.set_blocking(fd, False)
    while True:
        try:
            chunk = os.read(fd, 4096)
        except BlockingIOError:
            break
        if not chunk:
            break
        chunks.append(chunk)
    return b"".join(chunks).decode("ascii", "replace")


def _kill_group(pid):
    try:
        os.killpg(pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass


def interrupt():
    """Ends every launch under way and makes later launches raise
    Interrupted."""
    _interrupted.set()
    with _lock:
        running = dict(_running)
    _end([pid for pid, boxed in running.items() if boxed], [pid for pid, boxed in running.items() if not boxed])


def _end(sandboxes_, launchers):
    """A sandbox is killed whole (its programs die with it); a launcher
    without one is asked to end what it started, then its group is killed."""
    for pid in sandboxes_:
        _kill_group(pid)
    for pid in launchers:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    deadline = time.monotonic() + STOP_GRACE
    while launchers and time.monotonic() < deadline:
        if all(_ended(pid) for pid in launchers):
            break
        time.sleep(0.01)
    for pid in launchers:
        _kill_group(pid)


def _ended(pid):
    try:
        return os.waitid(os.P_PID, pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is not None
    except ChildProcessError:
        return True


def resume():
    """Launches are allowed again (once the interrupted ones have ended)."""
    _interrupted.clear()


def first_line(path, limit=200):
    """The first non-empty line of a file, shortened, for messages; bytes
    that are not printable text are escaped (\\x00), so that results files
    and pages stay text."""
    try:
        with open(path, "rb") as f:
            data = f.read(4096)
    except OSError:
        return ""
    text = printable(data.decode("utf-8", "backslashreplace"))
    for line in text.split("\n"):
        if line.strip():
            return line.strip()[:limit]
    return ""


def printable(text):
    """text with every control character but line feed and tab escaped."""
    return "".join(c if c.isprintable() or c in "\n\t" else f"\\x{ord(c):02x}" if ord(c) < 256
                   else f"\\u{ord(c):04x}" for c in text)
