#!/usr/bin/env python3
"""The verdict runner of the judging kit; `python3 judge/run.py --help`
lists its commands. The code is the package judge/runner. This file stays
readable by old Pythons so that they learn which version is needed rather
than fail on newer syntax."""

import sys

if sys.version_info < (3, 10):
    sys.stderr.write("judge/run.py needs Python 3.10 or newer (this is %d.%d)\n" % sys.version_info[:2])
    sys.exit(2)

sys.dont_write_bytecode = True  # keep the source tree clean

from runner.cli import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
