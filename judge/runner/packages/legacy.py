"""The legacy version of a problem's package (what most installed contest
systems read): problem.yaml with a time multiplier instead of a limit,
.timelimit, problem_statement/, output_validators/ (plural), and
submissions placed so that a contest system's first failing test shows
each one's folder."""

import math
import os

from . import generators as package_generators
from ..expectations import AC, TL, FAILURES, parts
from .content import ExportError, LICENSE, RIGHTS_OWNER, SOURCE, VALIDATOR_DEFINE, kit_time_limit, \
    problem_uuid, write_file, yaml_float, yaml_string

SAFETY_MARGIN = 2
# A package's folder per failure kind; a wrong answer is decided by the
# output alone, so a mixed expectation goes to it first.
FOLDERS = [("wrong-answer", "wrong_answer"), ("time-limit", "time_limit_exceeded"), ("run-time-error", "run_time_error"),
           ("rejected", "run_time_error")]


def contest_limits(kit_limit, slowest_accepted):
    """(whole seconds, time_multiplier): a contest system sets the limit to
    the slowest accepted submission x time_multiplier rounded up to a whole
    second (at least 1 s). The multiplier aims at the geometric middle of
    the second that holds the kit's limit, so that timing noise, which is
    relative, may go either way; below one second anything up to 1 s gives
    1 s, so it aims low there."""
    seconds = max(1, math.ceil(kit_limit - 1e-9))
    slowest = max(slowest_accepted, 0.01)
    target = math.sqrt((seconds - 1) * seconds) if seconds > 1 else 0.25
    multiplier = round(target / slowest, 1)
    while math.ceil(slowest * multiplier) > seconds:
        multiplier = round(multiplier - 0.1, 1)
    while max(1, math.ceil(slowest * multiplier)) < seconds:
        multiplier = round(multiplier + 0.1, 1)
    return seconds, multiplier


def folder_of(kind):
    """The submissions folder of an expectation."""
    if kind == "accepted":
        return "accepted"
    named = [name for name, _ in parts(kind)]
    for failure, folder in FOLDERS:
        if failure in named:
            return folder
    raise ExportError(f"no package folder for the expectation {kind}")


def first_failure(verdicts):
    return next((v for v in verdicts if v != AC), None)


def shows(folder, verdict):
    kinds = {"wrong_answer": FAILURES["wrong-answer"], "time_limit_exceeded": {TL},
             "run_time_error": FAILURES["rejected"], "accepted": set()}
    return verdict in kinds[folder]


def judging_order(tests, results, placements):
    """The secret tests in export order: plan order, except that a test
    moves to the front when a solver whose folder it shows would otherwise
    fail first on a test of another kind."""
    order = list(tests)
    for solver, folder in placements.items():
        if folder == "accepted":
            continue
        verdicts = results[solver]
        first = first_failure([verdicts.get(t.name, AC) for t in order])
        if first is None or shows(folder, first):
            continue
        fitting = next((t for t in order if shows(folder, verdicts.get(t.name, AC))), None)
        if fitting is None:
            continue
        order.remove(fitting)
        order.insert(0, fitting)
    return order


def problem_yaml(name, problem, custom, multiplier):
    lines = [f"name: {yaml_string(name)}",
             f"source: {yaml_string(SOURCE)}",
             f"license: {LICENSE}",
             f"rights_owner: {yaml_string(RIGHTS_OWNER)}",
             f"uuid: {problem_uuid(problem)}",
             f"validation: {'custom' if custom else 'default'}"]
    if not custom:
        # Token comparison as the kit's checker does it: exact tokens, any
        # amount of whitespace between them.
        lines.append("validator_flags: case_sensitive")
    lines += ["limits:",
              f"  time_multiplier: {yaml_float(multiplier)}",
              f"  time_safety_margin: {yaml_float(SAFETY_MARGIN)}",
              f"  memory: {problem.memory_mb}"]
    return "\n".join(lines) + "\n"


def build(content, folder):
    """Writes the legacy package into the empty folder; returns a line on
    its limit and folders."""
    problem = content.problem
    placements = {solver: folder_of(kind) for solver, kind in content.kinds.items()}
    results = content.results
    secret = judging_order(content.secret, results, placements)
    order = content.samples + secret
    for solver, where in placements.items():
        first = first_failure([results.get(solver, {}).get(t.name, AC) for t in order])
        if where != "accepted" and first is not None and not shows(where, first):
            raise ExportError(f"{solver} goes to {where}, but its first failure would be {first}")

    def describe(base, plan):
        write_file(base + ".desc", f"{plan.plan_line}\n")
    made = content.write_tests(folder, "sample", content.samples, describe)
    made += content.write_tests(folder, "secret", secret, describe)
    package_generators.write(content, folder, made, package_generators.README)
    with open(content.statement, "rb") as f:
        write_file(os.path.join(folder, "problem_statement", "problem.en.tex"), f.read())

    custom = problem.output_validator is not None
    write_file(os.path.join(folder, "input_validators", content.name, problem.validator + ".cpp"),
               content.source(problem.validator, [VALIDATOR_DEFINE]))
    if custom:
        write_file(os.path.join(folder, "output_validators", problem.output_validator,
                                problem.output_validator + ".cpp"), content.source(problem.output_validator))
    for solver, where in placements.items():
        write_file(os.path.join(folder, "submissions", where, solver + ".cpp"), content.source(solver))

    seconds, multiplier = contest_limits(kit_time_limit(content.run), content.slowest)
    write_file(os.path.join(folder, "problem.yaml"), problem_yaml(content.title, problem, custom, multiplier))
    write_file(os.path.join(folder, ".timelimit"), f"{seconds}\n")
    placed = ", ".join(f"{s} -> {w}/" for s, w in placements.items())
    return f"time limit {seconds}s = slowest accepted {content.slowest:.2f}s x {multiplier:g} rounded up; {placed}"
