"""Mutation analysis of one problem: mutants of the reference are made (one
operator at one place each), compiled in parallel, and judged on the plan
under the stored limits: the quick tests first, the rest of the plan only
for a mutant the quick ones do not kill. A mutant no plan test kills is run
on a pool of small random tests from the problem's stress templates (made
once, answered by the reference): the first one that kills it is the test
to add to the plan (it survived); if none does, it is probably the same
program as the reference (equivalent-suspect)."""

import dataclasses
import os
import random
import shutil
import time
from dataclasses import dataclass, field

from .. import work_folder
from ..launch import pool
from ..expectations import AC
from ..judging import judge, limits_of, run_problems
from ..launch.programs import LAUNCHER, find_programs
from ..records import Job, Settings
from ..result_cache import ResultCache
from ..solution import SolutionError, compile_cpp
from ..stress import draw_arguments, make_test
from . import front_end, operators, source as sources

KILLED, SURVIVED, EQUIVALENT, NOT_COMPILED = "killed", "survived", "equivalent-suspect", "not-compiled"


class MutantsError(Exception):
    """What keeps the analysis from running, as one line."""


@dataclass
class Mutant:
    number: int
    mutation: operators.Mutation
    file: str                 # where the change is, in the project
    line: int
    status: str = ""
    stage: str = ""           # what killed it: "quick", "full" or "stress"
    test: str = ""            # the killing test: a plan test's name, or a plan line from stress
    verdict: str = ""         # its verdict there
    binary: str = ""


@dataclass
class Analysis:
    problem: str
    source: str               # what was mutated
    seed: int
    sites: int                # mutable places x operators found
    mutants: list = field(default_factory=list)
    stress_tests: int = 0
    plan_tests: int = 0
    seconds: dict = field(default_factory=dict)   # stage -> wall seconds

    def count(self, status):
        return sum(1 for m in self.mutants if m.status == status)

    def score(self):
        """Killed over the mutants that are not equivalent-suspects; None
        when there are none."""
        judged = self.count(KILLED) + self.count(SURVIVED)
        return None if judged == 0 else self.count(KILLED) / judged


def sample(mutations, budget, rng):
    """Up to budget mutations, the operators taking turns so that the many
    constants do not crowd out the rarer operators; in source order."""
    by_operator = {}
    for m in mutations:
        by_operator.setdefault(m.operator, []).append(m)
    for group in by_operator.values():
        rng.shuffle(group)
    chosen = []
    while len(chosen) < budget and any(by_operator.values()):
        for name in operators.OPERATORS:
            group = by_operator.get(name)
            if group and len(chosen) < budget:
                chosen.append(group.pop())
    return sorted(chosen, key=lambda m: (m.start, m.end, m.after))


def compile_source(command, path, binary):
    """"" when it compiles, else the compiler's first error line."""
    try:
        returncode, messages = compile_cpp(command, path, binary)
    except SolutionError as e:
        raise MutantsError(str(e))
    if returncode == 0:
        return ""
    errors = [line for line in messages.splitlines() if "error" in line]
    return (errors or messages.splitlines() or ["compiler exit " + str(returncode)])[0]


def _first_rejection(mutant, tests, tools, limits, output):
    for test in tests:
        result = judge(Job(test.problem, test, f"mutant {mutant.number}", [mutant.binary], tools, limits,
                           output, equal_is_accepted=True))
        if result.verdict != AC:
            return test, result.verdict
    return None, None


class Engine:
    def __init__(self, problem, bin_dirs, build_dir, work_dir, compile_command, jobs, stress_count, progress,
                 sandbox=False):
        self.problem = problem
        # Mutants run in the sandbox like any solution; a mutant that writes
        # without end meets the problem's output limit.
        self.sandbox = sandbox
        self.bin_dirs = bin_dirs
        self.build_dir = build_dir
        self.work = work_dir
        self.compile_command = compile_command
        self.jobs = max(1, jobs)
        self.stress_count = stress_count
        self.progress = progress

    def parallel(self, stage, items, work):
        self.progress.start(f"{self.problem.name} {stage}", len(items))
        return pool.run_all(self.jobs, items, work, done=self.progress.step)

    def mutations(self, cindex, source):
        """Every mutation of the reference's own code, and the path of the
        unmutated source (compiled once to prove it compiles as is)."""
        original = os.path.join(self.work, "reference.cpp")
        with open(original, "w") as f:
            f.write(source.text)
        failure = compile_source(self.compile_command, original, os.path.join(self.work, "reference"))
        if failure:
            raise MutantsError(f"the reference source {source.label} does not compile as is: {failure}")
        unit, errors = front_end.parse(cindex, original)
        if errors:
            raise MutantsError(f"the C++ front end cannot parse {source.label}: {errors[0]}")
        found = operators.find_mutations(cindex, unit, source.text)
        return [m for m in found if sources.mutable(self.problem, source, m)]

    def plan_tests(self):
        """The plan's valid tests with the reference's answers, the time
        limit, and the launcher and checker."""
        # The cache sits beside the problems' work folders, which each run
        # empties, so a later run takes unchanged tests and answers from it.
        cache = ResultCache(work_folder.cache_folder(os.path.dirname(self.work)))
        settings = Settings(bin_dirs=self.bin_dirs, work_dir=os.path.join(self.work, "plan"), jobs=self.jobs,
                            quick=False, time_limits=True, memory_limits=True, guard_seconds=60.0,
                            solver=self.problem.reference, cache=cache, sandbox=self.sandbox)
        run = run_problems([self.problem], settings)[0]
        cache.prune([self.problem.name])
        if run.errors:
            raise MutantsError(f"{self.problem.name}: {run.errors[0]}")
        quick_names = {t.name for t in self.problem.tests if t.quick}
        tests = [t for t in run.tests if t.valid]
        ordered = [t for t in tests if t.name in quick_names] + [t for t in tests if t.name not in quick_names]
        return ordered, quick_names, limits_of(run, settings), run.limit.seconds

    def tools(self, roles):
        paths, errors = find_programs(roles, self.bin_dirs)
        if errors:
            raise MutantsError(errors[0])
        return paths

    def stress_pool(self, seed, time_limit):
        """self.stress_count small tests from the stress templates, answered
        by the reference."""
        problem = self.problem
        paths = self.tools((("launcher", LAUNCHER), ("generator", problem.generator),
                            ("validator", problem.validator), ("reference", problem.reference)))
        folder = os.path.join(self.work, "stress")
        os.makedirs(folder, exist_ok=True)
        rng = random.Random(seed)
        drawn = [(i, draw_arguments(problem, rng)) for i in range(1, self.stress_count + 1)]
        guard = max(10.0, 4 * time_limit)

        def make(item):
            i, args = item
            base = os.path.join(folder, f"{i:04d}")
            return make_test(paths, problem, f"s{i:04d}", args, base + ".in", base + ".ans", base + ".err", guard,
                             self.sandbox)
        made = self.parallel("stress tests", drawn, make)
        failures = [why for test, why in made if test is None]
        if failures:
            raise MutantsError(f"{problem.name} stress: {failures[0]}")
        return [test for test, _ in made]

    def run(self, budget, seed):
        problem = self.problem
        if not problem.stress:
            raise MutantsError(f"{problem.name}: no stress templates in the configuration (they find the tests "
                               f"that kill survivors)")
        cindex = front_end.load()
        source = sources.reference_source(problem, self.build_dir)
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.work)
        found = self.mutations(cindex, source)
        rng = random.Random(seed)
        chosen = sample(found, budget, rng)
        analysis = Analysis(problem.name, source.label, seed, len(found))
        for number, mutation in enumerate(chosen, 1):
            file, line = source.origin(mutation.line) or (source.label, mutation.line)
            analysis.mutants.append(Mutant(number, mutation, file, line))

        clock = time.monotonic()

        def lap(stage):
            nonlocal clock
            now = time.monotonic()
            analysis.seconds[stage] = round(now - clock, 1)
            clock = now

        def build(mutant):
            path = os.path.join(self.work, f"mutant_{mutant.number:03d}.cpp")
            with open(path, "w") as f:
                f.write(mutant.mutation.apply(source.text))
            mutant.binary = path[:-len(".cpp")]
            if compile_source(self.compile_command, path, mutant.binary):
                mutant.status = NOT_COMPILED
        self.parallel("compiling mutants", analysis.mutants, build)
        compiled = [m for m in analysis.mutants if m.status != NOT_COMPILED]
        lap("compiling")

        tests, quick_names, limits, time_limit = self.plan_tests()
        lap("plan tests")
        analysis.plan_tests = len(tests)
        tools = self.tools((("launcher", LAUNCHER), ("checker", problem.checker)))
        outputs = os.path.join(self.work, "out")
        os.makedirs(outputs)

        def on_plan(mutant):
            test, verdict = _first_rejection(mutant, tests, tools, limits,
                                             os.path.join(outputs, f"mutant_{mutant.number:03d}.out"))
            if test is not None:
                mutant.status, mutant.test, mutant.verdict = KILLED, test.name, verdict
                mutant.stage = "quick" if test.name in quick_names else "full"
        self.parallel("judging mutants on the plan", compiled, on_plan)
        lap("judging")

        alive = [m for m in compiled if not m.status]
        if alive:
            drawn_tests = self.stress_pool(seed, time_limit)
            analysis.stress_tests = len(drawn_tests)
            stress_limits = dataclasses.replace(limits, time_limit=time_limit)

            def on_stress(mutant):
                test, verdict = _first_rejection(mutant, drawn_tests, tools, stress_limits,
                                                 os.path.join(outputs, f"mutant_{mutant.number:03d}.stress.out"))
                if test is None:
                    mutant.status = EQUIVALENT
                else:
                    mutant.status, mutant.stage, mutant.test, mutant.verdict = SURVIVED, "stress", test.plan_line, verdict
            self.parallel("stress tests for survivors", alive, on_stress)
            lap("stress")
        return analysis

