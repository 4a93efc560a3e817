#!/usr/bin/env python3
"""Runs eqgen and eqgen_model.py on a few hundred argument lists drawn from a
fixed seed (small sizes, every corruption kind, lists with failures) and
reports every list on which they disagree: a different line, or one of
them failing where the other writes a line.
Usage: eqgen_against_model.py <eqgen program> [count]"""
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import eqgen_model  # noqa: E402


def argument_lists(count):
    rng = random.Random(20240611)
    for _ in range(count):
        options = [("n", str(rng.randint(0, 30)))]
        low = rng.choice([0, 0, 1, 5, 10, 999999990, -3])
        if rng.random() < 0.6:
            options.append(("lv", str(low)))
        if rng.random() < 0.7:
            options.append(("mv", str(rng.choice([low + 1, low + 10, 1000, 1000000007, low]))))
        if rng.random() < 0.8:
            options.append(("cp", str(rng.choice([0, 1, 2, 3, 4, 5, 6, 6, 7]))))
        if rng.random() < 0.8:
            options.append(("sm", rng.choice(["X", "X1", "X2", "X9", "XX", "1X3", "23", "X0", "", "111"])))
        rng.shuffle(options)
        args = []
        for name, value in options:
            if rng.random() < 0.3:
                args.append("-%s=%s" % (name, value))
            else:
                args += ["-" + name, value]
        yield args


def main():
    eqgen = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    mismatches = 0
    for args in argument_lists(count):
        run = subprocess.run([eqgen] + args, capture_output=True, text=True)
        try:
            expected = eqgen_model.generate(args)
        except eqgen_model.Failure:
            expected = None
        got = run.stdout if run.returncode == 0 else None
        if got != expected or (got is None and run.stdout):
            mismatches += 1
            print("differ on %r:\n  eqgen: %r (status %d)\n  model: %r" % (args, run.stdout[:200], run.returncode,
                                                                           (expected or "FAIL")[:200]))
    print("%d argument lists, %d differ" % (count, mismatches))
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
