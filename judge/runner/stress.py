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
from functools import partial

from .expectations import AC
from .judging import LAUNCHER, Job, Limits, Test, find_programs, judge, run_tool
from .process import first_line, run_program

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


def make_test(paths, problem, name, args, input_path, answer_path, err, guard_seconds, sandbox=False):
    """Generates, validates and answers one test with the reference (a
    solver, so in the sandbox when there is one): (the Test, "") or (None,
    what failed, as one line)."""
    tool = partial(run_tool, paths["launcher"], wall_limit=guard_seconds)
    made = tool([paths["generator"]] + args, os.devnull, input_path, err)
    if not made.ok:
        return None, f"generator failed on {shlex.join(args)}: {first_line(err)}"
    if not tool([paths["validator"]], input_path, os.devnull, err).ok:
        return None, f"invalid test from {shlex.join(args)}: {first_line(err)}"
    answered = run_program(paths["launcher"], [paths["reference"]], input_path, answer_path, err, guard_seconds,
                           output_bytes=problem.output_mb << 20, sandbox=sandbox)
    if not answered.ok:
        return None, f"the reference fails on {shlex.join(args)}: {first_line(err)}"
    return Test(problem.name, name, "gen " + shlex.join(args), input_path, answer_path, True), ""


def stress(problem, solver, bin_dirs, work_dir, seed, count, guard_seconds, out, sandbox=False):
    """Returns 0 when `count` tests pass, 1 when a test rejects the solver,
    2 when the kit itself cannot run (missing program, invalid test)."""
    if not problem.stress:
        out.write(f"{problem.name}: no stress templates in the configuration\n")
        return 2
    paths, errors = find_programs((("launcher", LAUNCHER), ("generator", problem.generator),
                                   ("validator", problem.validator), ("checker", problem.checker),
                                   ("reference", problem.reference), ("solver", solver)), bin_dirs)
    if errors:
        out.write(errors[0] + "\n")
        return 2
    os.makedirs(work_dir, exist_ok=True)
    f = {k: os.path.join(work_dir, k) for k in ("test", "answer", "output", "err")}
    rng = random.Random(seed)
    for iteration in range(1, count + 1):
        args = draw_arguments(problem, rng)
        test, failure = make_test(paths, problem, str(iteration), args, f["test"], f["answer"], f["err"],
                                  guard_seconds, sandbox)
        if test is None:
            out.write(failure + "\n")
            return 2
        result = judge(Job(problem.name, test, solver, [paths["solver"]], paths,
                           Limits(None, None, guard_seconds, problem.output_mb, sandbox),
                           f["output"]))
        verdict, reason = result.verdict, result.message
        if verdict != AC:
            out.write(f"{solver} rejected on stress test {iteration} (seed {seed}): {verdict}: {reason}\n")
            out.write(f"generator arguments: {shlex.join(args)}\n")
            out.write(f"plan line: gen {shlex.join(args)}\n")
            out.write("--- test\n" + show(f["test"]))
            out.write("--- reference answer\n" + show(f["answer"]))
            out.write(f"--- output of {solver}\n" + show(f["output"]))
            return 1
    out.write(f"{solver}: {count} stress tests passed (seed {seed})\n")
    return 0
