"""The kit's own programs: where a built program is found, and how the
kit's tools (generators, validators, checkers) run."""

import os

from .process import run_program

# Generators, validators and checkers: the kit's own programs, run without
# the sandbox but under limits of their own, so that a fault in one cannot
# hang or flood the run (a generator writes whole tests: a generous output).
TOOL_WALL_LIMIT = 120.0
TOOL_LIMITS = {"cpu_limit": 60.0, "memory_mb": 4096, "output_bytes": 1 << 30}
# The kit's program that runs another under limits and measures it alone.
LAUNCHER = "kit_run"


def find_program(name, bin_dirs):
    for d in bin_dirs:
        path = os.path.join(d, name)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    return None


def find_programs(roles, bin_dirs):
    """The paths of the programs named by (role, name) pairs, keyed by role
    (None for a program that is not built), and one message for each
    program that is not built, in the order given."""
    paths, errors = {}, []
    for role, name in roles:
        paths[role] = find_program(name, bin_dirs)
        if paths[role] is None:
            errors.append(f"{role} {name} is not built (looked in {', '.join(bin_dirs)})")
    return paths, errors


def run_tool(launcher, argv, stdin_path, stdout_path, stderr_path, wall_limit=TOOL_WALL_LIMIT):
    """Runs one of the kit's own programs under the tools' limits."""
    return run_program(launcher, argv, stdin_path, stdout_path, stderr_path, wall_limit, sandbox=False, **TOOL_LIMITS)
