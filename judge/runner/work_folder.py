"""The layout of the work folders, in one place. Each command has its own,
build/judge/work/<name> unless --work-dir names one; a verdict run's:

  <work>/.cache                         the result cache (result_cache.py)
  <work>/<problem>/<test>.in            the test's input
  <work>/<problem>/<test>.ans           the reference's answer
  <work>/<problem>/out/<solver>.<test>.out   a solver's output
  beside each file, the logs of the program that made or read it:
  .gen.err (generator), .val.err and .bounds (validator), .err (the
  solver's standard error), .check (the checker's reason)."""

import os


def default_work_dir(root, name):
    """The work folder of a command (a profile's verdict runs, calibrate, ...)."""
    return os.path.join(root, "build", "judge", "work", name)


def cache_folder(work_dir):
    return os.path.join(work_dir, ".cache")


def problem_folder(work_dir, problem):
    return os.path.join(work_dir, problem)


def outputs_folder(work_dir, problem):
    return os.path.join(work_dir, problem, "out")


def input_path(work_dir, problem, test):
    return os.path.join(work_dir, problem, test + ".in")


def answer_path(work_dir, problem, test):
    return os.path.join(work_dir, problem, test + ".ans")


def output_path(work_dir, problem, solver, test):
    return os.path.join(work_dir, problem, "out", f"{solver}.{test}.out")


def generator_log(input_file):
    return input_file + ".gen.err"


def validator_log(input_file):
    return input_file + ".val.err"


def bound_report(input_file):
    return input_file + ".bounds"


def error_log(output_file):
    """The standard error of the program that wrote output_file."""
    return output_file + ".err"


def checker_log(output_file):
    return output_file + ".check"
