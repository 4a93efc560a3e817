"""The sandbox an untrusted program runs in, made by bubblewrap (bwrap):
its own user, PID, mount, network, IPC and UTS namespaces and no
capabilities; the system folders read-only (/usr and its links, the dynamic
linker's cache, and the Python that runs the kit when it lies elsewhere);
the program's own files read-only under /prog, its test read-only as
/test (kit_run opens it there as the program's standard input, so that
no reopening of /proc/self/fd/0 can write it); nothing else of the
machine: no kit folder, test answer, cache or other test. Its working
folder is a fresh, empty /tmp, limited to the output limit and discarded
with the sandbox; the environment is cleared. kit_run runs as the init of
the PID namespace: a process of the program can neither signal nor trace
it, and when it ends every process of the program ends with it.

Where bubblewrap is missing or cannot make namespaces (some containers),
choose() says so once, in one line, and the kit runs with limits only."""

import os
import shutil
import subprocess
import sys
import threading

from . import cgroups

BWRAP = "bwrap"
# Inside the sandbox: the launcher's path and the working folder.
LAUNCHER = "/kit_run"
PROGRAMS = "/prog"
TEST = "/test"
WORK = "/tmp"
ENVIRONMENT = {"PATH": "/usr/local/bin:/usr/bin:/bin", "HOME": WORK, "LANG": "C.UTF-8"}
# Passed into the sandbox when set: how sanitized builds report (the CI's
# sanitizer run keeps leak checks off this way).
PASSED_ON = ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")
# The working folder's size when no output limit applies.
DEFAULT_TMP_BYTES = 64 << 20

_choice = {}
_choice_lock = threading.Lock()
# Whether untrusted programs are wanted in the sandbox (--no-sandbox: not).
_wanted = [True]


def _system_folders():
    """bwrap arguments for the system folders: /usr read-only, and /bin,
    /lib, ... as the links or read-only folders they are on this machine."""
    args = ["--ro-bind", "/usr", "/usr"]
    for name in ("bin", "sbin", "lib", "lib32", "lib64", "libx32"):
        path = "/" + name
        if os.path.islink(path):
            args += ["--symlink", os.readlink(path), path]
        elif os.path.isdir(path):
            args += ["--ro-bind", path, path]
    args += ["--ro-bind-try", "/etc/ld.so.cache", "/etc/ld.so.cache"]
    # The Python that runs the kit also runs .py solutions and scripts.
    for prefix in {os.path.realpath(sys.base_prefix), os.path.realpath(sys.prefix)}:
        if not prefix.startswith("/usr"):
            args += ["--ro-bind", prefix, prefix]
    return args


def base_arguments(tmp_bytes):
    return ([shutil.which(BWRAP) or BWRAP, "--unshare-user", "--unshare-pid", "--unshare-net", "--unshare-ipc", "--unshare-uts",
             "--unshare-cgroup-try", "--die-with-parent", "--new-session", "--as-pid-1", "--cap-drop", "ALL"]
            + _system_folders()
            + ["--proc", "/proc", "--dev", "/dev", "--size", str(tmp_bytes), "--tmpfs", WORK,
               "--chdir", WORK, "--clearenv"]
            + [word for name, value in ENVIRONMENT.items() for word in ("--setenv", name, value)]
            + [word for name in PASSED_ON if name in os.environ for word in ("--setenv", name, os.environ[name])])


def command(launcher, argv, output_bytes, stdin_path=None):
    """The command line that runs the launcher inside a fresh sandbox, up to
    the launcher's own options; argv as seen inside: every file argv names
    is visible read-only as /prog/<n>/<its name>, and nothing else of the
    kit; and where the test at stdin_path is seen, read-only (None when
    stdin_path is no regular file: the launcher's own standard input is the
    program's)."""
    args = base_arguments(int(output_bytes or DEFAULT_TMP_BYTES))
    inside = []
    for word in argv:
        if os.path.isfile(word):
            path = f"{PROGRAMS}/{len(inside)}/{os.path.basename(word)}"
            args += ["--ro-bind", os.path.abspath(word), path]
            word = path
        inside.append(word)
    test = None
    if stdin_path and os.path.isfile(stdin_path):
        args += ["--ro-bind", os.path.abspath(stdin_path), TEST]
        test = TEST
    # Last, the sandbox's own root read-only: /tmp is the only place to write.
    return args + ["--ro-bind", os.path.abspath(launcher), LAUNCHER, "--remount-ro", "/", "--", LAUNCHER], inside, test


def probe():
    """"" when a sandbox can be made here, else why not (one line)."""
    try:
        done = subprocess.run(base_arguments(1 << 20) + ["--", "/bin/true"], stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, errors="replace", timeout=60)
    except FileNotFoundError:
        return "bubblewrap (bwrap) is not installed"
    except (OSError, subprocess.TimeoutExpired) as e:
        return f"bubblewrap cannot start: {e}"
    if done.returncode != 0:
        lines = [line for line in done.stderr.splitlines() if line.strip()]
        return "bubblewrap cannot make a sandbox here: " + (lines[0] if lines else f"exit {done.returncode}")
    return ""


def choose(wanted, warn=None):
    """Whether untrusted programs run in the sandbox: wanted and possible.
    When it is wanted but cannot be made, warn() hears it once, in one line."""
    if not wanted:
        return False
    with _choice_lock:
        if "why" not in _choice:
            _choice["why"] = probe()
            if _choice["why"]:
                (warn or (lambda text: print(text, file=sys.stderr)))(
                    f"judge/run.py: {_choice['why']}; programs run with limits only (no sandbox)")
        return not _choice["why"]


def want(wanted):
    """Sets what default() chooses from (the command line's --no-sandbox)."""
    _wanted[0] = wanted


def default():
    """The sandbox for a launch that does not say: wanted and possible."""
    return choose(_wanted[0])


def describe(used):
    """How untrusted programs ran and how their figures were taken, for the
    table, the page and the results."""
    return ("sandbox: bubblewrap" if used else "sandbox: none (limits only)") + f", limits by {cgroups.accounting()}"
