#!/usr/bin/env python3
"""sandbox_cost.py <kit bin folder> <program> <input> <runs>: the wall time
of one solver run through the kit's launch path (judge/runner/launch/process.py)
without the sandbox, with it, and with it but the figures by sampling
(no control group), under the limits of a verdict run, the three kinds of
run taking turns so that the host's load falls on all alike. Prints
"<median ms without> <median ms with> <median ms with, by sampling>"."""

import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "judge"))
from runner.launch import cgroups  # noqa: E402
from runner.launch.process import run_program  # noqa: E402
from runner.launch.sandbox import choose  # noqa: E402


def main(bin_dir, program, input_path, runs):
    if not choose(True):
        sys.exit(1)
    launcher = os.path.join(bin_dir, "kit_run")
    kinds = ((False, True), (True, True), (True, False))   # (sandbox, control groups wanted)
    times = {kind: [] for kind in kinds}
    with tempfile.TemporaryDirectory() as scratch:
        out, err = os.path.join(scratch, "out"), os.path.join(scratch, "err")
        for _ in range(runs):
            for boxed, grouped in kinds:
                cgroups.want(grouped)
                start = time.monotonic()
                done = run_program(launcher, [program], input_path, out, err, 8.3, 64, 2.1, output_bytes=8 << 20,
                                   stack_mb=64, processes=32, sandbox=boxed)
                times[boxed, grouped].append(time.monotonic() - start)
                if not done.ok:
                    sys.exit(f"sandbox_cost.py: {program} failed: {done}")
    print(" ".join(f"{statistics.median(times[kind]) * 1000:.1f}" for kind in kinds))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]))
