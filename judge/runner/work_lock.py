"""One run at a time on a work folder: two runs that share one would remove
and overwrite each other's tests and outputs. A run holds an advisory lock
on <work folder>/.lock while it lasts; the kernel drops it when the run's
process ends, however it ends, so a stale lock cannot stay behind."""

import fcntl
import os
from contextlib import contextmanager


class WorkFolderBusy(Exception):
    pass


@contextmanager
def holding(work_dir):
    """Holds the work folder's lock; WorkFolderBusy (one line) when another
    run holds it."""
    os.makedirs(work_dir, exist_ok=True)
    path = os.path.join(work_dir, ".lock")
    fd = os.open(path, os.O_RDWR | os.O_CREAT, 0o644)
    try:
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            holder = os.pread(fd, 64, 0).decode("ascii", "replace").strip() or "?"
            raise WorkFolderBusy(f"the work folder {work_dir} is in use by another run (process {holder}): "
                                 "wait for it to end, or give another --work-dir")
        os.ftruncate(fd, 0)
        os.pwrite(fd, f"{os.getpid()}\n".encode(), 0)
        yield
    finally:
        os.close(fd)
