"""Stress mode: random small tests from a problem's generator, each from a
fresh argument list drawn from the problem's stress templates, until the
solver's answer is rejected. The argument lists come from a seeded random
source, so a run is repeatable with its seed.

A template is a generator argument list in which {a..b} stands for an
integer drawn uniformly from a..b and {x|y|z} for one of the words."""

import os
import random
import re
import shlex

from .expectations import AC
from .plans import drawn_test
from .judging import judge, make_input as make_planned_input, validate
from .launch.programs import LAUNCHER, find_programs
from .launch.process import first_line, run_program
from .records import Job, Limits, Solver, Test

PLACEHOLDER = re.compile(r"\{([^{}]*)\}")
RANGE = re.compile(r"^(-?\d+)\.\.(-?\d+)$")


def expand(template, rng):
    """The template with every placeholder replaced, as an argument list."""
    def pick(match):
        body = match.group(1)
        bounds = RANGE.match(body)
        if bounds:
            return str(rng.randint(int(bounds.group(1)), int(bounds.group(2))))
        return rng.choice(body.split("|"))
    return shlex.split(PLACEHOLDER.sub(pick, template))


def show(path, limit=2000):
    """The file's start, always ending in a line feed."""
    with open(path, "rb") as f:
        text = f.read(limit + 1).decode("utf-8", "replace")
    if len(text) > limit:
        return text[:limit] + "...\n"
    return text if text.endswith("\n") or not text else text + "\n(no line feed at the end)\n"


def draw_arguments(problem, rng):
    """A generator argument list from one of the problem's templates."""
    return expand(rng.choice(problem.stress), rng)


def make_input(problem, paths, args, input_path, guard_seconds):
    """Generates and validates one drawn test as the verdict run makes its
    tests: "" or what failed, as one line."""
    why = make_planned_input(problem, drawn_test("", args), paths, input_path, guard_seconds)
    if not why:
        why = validate(paths, input_path, guard_seconds)[1]
    return f"test from {shlex.join(args)}: {why}" if why else ""


def make_test(paths, problem, name, args, input_path, answer_path, err, guard_seconds, sandbox=False):
    """Generates, validates and answers one test with the reference (a
    solver, so in the sandbox when there is one): (the Test, "") or (None,
    what failed, as one line)."""
    failure = make_input(problem, paths, args, input_path, guard_seconds)
    if failure:
        return None, failure
    answered = run_program(paths["launcher"], [paths["reference"]], input_path, answer_path, err, guard_seconds,
                           output_bytes=problem.output_mb << 20, sandbox=sandbox)
    if not answered.ok:
        return None, f"the reference fails on {shlex.join(args)}: {first_line(err)}"
    return Test(problem.name, drawn_test(name, args), input_path, answer_path, True), ""


def _report(out, name, iteration, seed, verdict, reason, args, files, against):
    out.write(f"{name} rejected on stress test {iteration} (seed {seed}): {verdict}" + (f": {reason}" if reason else "")
              + "\n")
    out.write(f"generator arguments: {shlex.join(args)}\n")
    out.write(f"plan line: gen {shlex.join(args)}\n")
    out.write("--- test\n" + show(files["test"]))
    out.write(f"--- answer of {against}\n" + show(files["answer"]))
    if name != against:
        out.write(f"--- output of {name}\n" + show(files["output"]))


def stress(problem, candidate, against, bin_dirs, work_dir, seed, count, guard_seconds, out, sandbox=False):
    """Judges the candidate (a records.Solver) against the answers of
    `against` (a Solver; None: the problem's reference) on `count` random
    tests. Returns 0 when every test passes, 1 when a test rejects the
    candidate (or `against` fails, when it is not the reference), 2 when
    the kit itself cannot run (missing program, invalid test, failing
    reference)."""
    if not problem.stress:
        out.write(f"{problem.name}: no stress templates in the configuration and no quick gen line in the plan\n")
        return 2
    roles = [("launcher", LAUNCHER), ("generator", problem.generator), ("validator", problem.validator),
             ("checker", problem.checker)] + ([("reference", problem.reference)] if against is None else [])
    paths, errors = find_programs(roles, bin_dirs)
    if errors:
        out.write(errors[0] + "\n")
        return 2
    if against is None:
        against = Solver(problem.reference, [paths["reference"]], "accepted")
    os.makedirs(work_dir, exist_ok=True)
    files = {k: os.path.join(work_dir, k) for k in ("test", "answer", "output")}
    rng = random.Random(seed)
    limits = Limits(None, None, guard_seconds, problem.output_mb, sandbox)
    for iteration in range(1, count + 1):
        args = draw_arguments(problem, rng)
        failure = make_input(problem, paths, args, files["test"], guard_seconds)
        if failure:
            out.write(failure + "\n")
            return 2
        test = Test(problem.name, drawn_test(str(iteration), args), files["test"], "", True)
        # The answer to judge by: the other solution's output, itself
        # judged by the checker against nothing but its own legality.
        answered = judge(Job(problem.name, test, against.name, against.command, paths, limits, files["answer"]))
        if answered.verdict != AC:
            if against.name == problem.reference and against.command == [paths.get("reference")]:
                out.write(f"the reference fails on {shlex.join(args)}: {answered.verdict}: {answered.message}\n")
                return 2
            _report(out, against.name, iteration, seed, answered.verdict, answered.message, args, files,
                    against.name)
            return 1
        test.answer = files["answer"]
        result = judge(Job(problem.name, test, candidate.name, candidate.command, paths, limits, files["output"]))
        if result.verdict != AC:
            _report(out, candidate.name, iteration, seed, result.verdict, result.message, args, files,
                    against.name)
            return 1
    out.write(f"{candidate.name}: {count} stress tests passed against {against.name} (seed {seed})\n")
    return 0
