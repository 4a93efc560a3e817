"""Control groups for the kit's runs: each launch gets a group of its own
under the kit's own group (read from /proc/self/cgroup), in which the
kernel counts CPU time, peak memory and tasks over every process and thread
the program ever had, reaped by anyone or not, and holds the task limit.
kit_run reaches the group through descriptors of its folders (so also
inside the sandbox, where no control group file is visible), makes the
program join it before it starts, reads the totals and stops the run the
moment they pass a limit. After the launch every task left in the group is
killed (a program that killed its launcher leaves none behind) and the
group is removed.

Version 1 (the controllers cpuacct, memory and pids mounted writable) is
used where it is; else a delegated version-2 hierarchy whose kit group
hands memory and pids on to its children; else none, and kit_run samples
/proc as before (the sandbox line says which: "limits by cgroups" or
"limits by sampling")."""

import itertools
import os
import signal
import threading
import time

# The controllers the totals come from, and a file each must have.
V1 = (("cpuacct", "cpuacct.usage"), ("memory", "memory.max_usage_in_bytes"), ("pids", "pids.events"))
V2_CONTROLLERS = ("memory", "pids")
V2_FILES = ("cpu.stat", "memory.peak", "pids.events")

_choice = {}
_choice_lock = threading.Lock()
_wanted = [True]
_names = itertools.count()


class GroupError(Exception):
    """A run's group cannot be made (one line)."""


def _own_groups():
    """controller (or "" for version 2) -> the kit's own group path."""
    groups = {}
    with open("/proc/self/cgroup") as f:
        for line in f:
            _, controllers, path = line.rstrip("\n").split(":", 2)
            for name in controllers.split(",") if controllers else [""]:
                groups[name] = path
    return groups


def _mounts():
    """[(mount point, mount root, file system type, super options)] of the control group mounts."""
    found = []
    with open("/proc/self/mountinfo") as f:
        for line in f:
            fields = line.split()
            tail = fields[fields.index("-") + 1:]
            if tail[0] in ("cgroup", "cgroup2"):
                found.append((fields[4], fields[3], tail[0], set(tail[2].split(","))))
    return found


def _folder(point, root, path):
    """The folder of group path in a mount of root at point; None when outside it."""
    if root != "/" and path != root and not path.startswith(root.rstrip("/") + "/"):
        return None
    inner = path[len(root.rstrip("/")):] if root != "/" else path
    return os.path.join(point, inner.lstrip("/"))


def _version1(own, mounts):
    """[folder per controller of V1] of the kit's groups, or None."""
    folders = []
    for controller, _ in V1:
        found = None
        for point, root, kind, options in mounts:
            if kind == "cgroup" and controller in options and controller in own:
                found = _folder(point, root, own[controller])
        if found is None or not os.access(found, os.W_OK):
            return None
        folders.append(found)
    return folders


def _version2(own, mounts):
    """[the kit's group folder] once its children get memory and pids, or
    None. A delegated group that holds the kit alone hands them on once the
    kit has moved into a leaf of its own (a group with processes cannot
    hand controllers on); a group that also holds other processes is left
    as it is."""
    if "" not in own:
        return None
    for point, root, kind, _ in mounts:
        folder = _folder(point, root, own[""]) if kind == "cgroup2" else None
        if folder is None or not os.access(folder, os.W_OK):
            continue
        try:
            if not _hands_on(folder):
                if _processes(folder) != [os.getpid()] or not _available(folder):
                    continue
                leaf = os.path.join(folder, f"kit-{os.getpid()}")
                os.makedirs(leaf, exist_ok=True)
                with open(os.path.join(leaf, "cgroup.procs"), "w") as f:
                    f.write(str(os.getpid()))
                with open(os.path.join(folder, "cgroup.subtree_control"), "w") as f:
                    f.write(" ".join("+" + name for name in V2_CONTROLLERS))
            if _hands_on(folder):
                return [folder]
        except OSError:
            continue
    return None


def _hands_on(folder):
    with open(os.path.join(folder, "cgroup.subtree_control")) as f:
        return all(name in f.read().split() for name in V2_CONTROLLERS)


def _available(folder):
    with open(os.path.join(folder, "cgroup.controllers")) as f:
        return all(name in f.read().split() for name in V2_CONTROLLERS)


def _find():
    """(version, [parent folders]) where run groups can be made here, else (0, why)."""
    try:
        own, mounts = _own_groups(), _mounts()
    except (OSError, ValueError, IndexError) as e:
        return 0, f"cannot read the kit's control groups: {e}"
    # In this order: version 2 may move the kit into a leaf, which is not
    # done where version 1 serves.
    for version, find in ((1, _version1), (2, _version2)):
        folders = find(own, mounts)
        if folders is None:
            continue
        try:
            Group(version, folders).end()
        except GroupError:
            continue
        return version, folders
    return 0, "no writable control group (cpuacct, memory and pids, or a delegated version 2)"


class Group:
    """One run's group: made at once, ended (its tasks killed, the group
    removed) by end()."""

    def __init__(self, version, parents):
        self.version = version
        name = f"kit-{os.getpid()}-{next(_names)}"
        self.folders, self.fds = [], []
        try:
            for parent in dict.fromkeys(parents):
                folder = os.path.join(parent, name)
                os.mkdir(folder)
                self.folders.append(folder)
            by_parent = dict(zip(dict.fromkeys(parents), self.folders))
            self.fds = [os.open(by_parent[parent], os.O_PATH | os.O_DIRECTORY | os.O_CLOEXEC) for parent in parents]
            needed = V2_FILES if version == 2 else [file for _, file in V1]
            for fd, file in zip(self.fds * 3 if version == 2 else self.fds, needed):
                os.stat(file, dir_fd=fd)
        except OSError as e:
            self.end()
            raise GroupError(f"cannot make a control group for the run: {e}")

    def argument(self, numbers):
        """kit_run's --cgroup once self.fds have these numbers in it."""
        return f"{self.version}:" + ",".join(str(n) for n in numbers)

    def end(self):
        """Kills every task left in the group (a program that killed its
        launcher may have left some), then removes it."""
        for fd in self.fds:
            os.close(fd)
        self.fds = []
        deadline = time.monotonic() + 5
        for folder in reversed(self.folders):
            while True:
                left = _processes(folder)
                for pid in left:
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                try:
                    os.rmdir(folder)
                    break
                except FileNotFoundError:
                    break
                except OSError:
                    if time.monotonic() > deadline:
                        break   # a task stuck in the kernel: the group is left, empty once it ends
                    time.sleep(0.001)
        self.folders = []


def _processes(folder):
    try:
        with open(os.path.join(folder, "cgroup.procs")) as f:
            return [int(word) for word in f.read().split()]
    except OSError:
        return []


def want(wanted):
    """Sets what default() chooses from (the command line's --no-cgroups)."""
    _wanted[0] = wanted


def _found():
    with _choice_lock:
        if "found" not in _choice:
            _choice["found"] = _find()
        return _choice["found"]


def default():
    """(version, parent folders) of the runs' groups, or None: limits by sampling."""
    if not _wanted[0]:
        return None
    version, folders = _found()
    return (version, folders) if version else None


def accounting():
    """How the runs' figures are taken: "cgroups" or "sampling"."""
    return "cgroups" if default() else "sampling"


def why_not():
    """Why no control group can be made here ("" when one can)."""
    version, why = _found()
    return "" if version else why


def make():
    """A group for one launch, or None when the limits are sampled.
    GroupError when groups are used but this one cannot be made."""
    chosen = default()
    return None if chosen is None else Group(*chosen)
