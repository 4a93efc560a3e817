"""Progress of a run on standard error: the stage, and during the solver
runs the problem, test and solver just started with an estimate of the
time left (from the pace of the stage so far). One rewritten status line
on a terminal; with `force` on any other stream, a line every ten
seconds. Off otherwise, so that redirected output stays clean."""

import sys
import threading
import time


class Progress:
    def __init__(self, stream=sys.stderr, force=False):
        self.stream = stream
        self.tty = stream.isatty()
        self.enabled = self.tty or force
        self.lock = threading.Lock()
        self.stage, self.current, self.total, self.done = "", "", 0, 0
        self.started = self.last = 0.0

    def start(self, stage, total):
        with self.lock:
            self.stage, self.current, self.total, self.done = stage, "", total, 0
            self.started = self.last = time.monotonic()
            self._show(force=True)

    def begin(self, what):
        """Names the item just started ("equation test 05 eq_hash")."""
        with self.lock:
            self.current = what
            self._show(force=False)

    def step(self):
        with self.lock:
            self.done += 1
            self._show(force=self.done == self.total)

    def text(self, now):
        text = f"{self.stage}: {self.done}/{self.total}"
        if self.current and self.done < self.total:
            text += f", {self.current}"
        if 0 < self.done < self.total:
            left = (now - self.started) / self.done * (self.total - self.done)
            text += f", about {left:.0f}s left"
        return text

    def _show(self, force):
        if not self.enabled:
            return
        now = time.monotonic()
        if self.tty:
            end = "\n" if self.done == self.total else ""
            self.stream.write("\r\033[K" + self.text(now) + end)
        elif force or now - self.last >= 10:
            self.stream.write(self.text(now) + "\n")
            self.last = now
        else:
            return
        self.stream.flush()
