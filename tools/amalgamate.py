#!/usr/bin/env python3
"""Writes one program of the build as a single self-contained C++ source:

    python3 tools/amalgamate.py [--build-dir build] [--define NAME[=VALUE]] TARGET [-o FILE]

The command over the judging kit's module (judge/runner/packages/amalgamate.py),
which the export and the mutation analysis use as well."""

import os
import sys

# A command outside the kit's folder finds the kit's package from here.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "judge"))

from runner.packages.amalgamate import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
