"""Where the project's parts are, in one place: the only module that knows
its own position in the tree (judge/runner/), so that the other modules,
wherever they sit in the runner, find the project by name."""

import os

RUNNER = os.path.dirname(os.path.abspath(__file__))  # judge/runner
JUDGE = os.path.dirname(RUNNER)                      # judge
ROOT = os.path.dirname(JUDGE)                        # the project
CONFIG = os.path.join(JUDGE, "config.json")
BUILD = os.path.join(ROOT, "build")
