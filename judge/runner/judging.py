"""The verdict run: builds each problem's tests from its plan, validates
them, makes the reference answers, then runs every solver on every test
under the time and memory limits and judges its output with the checker.
Work is spread over a pool of threads, each waiting on one program."""

import os
import shutil
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field

from expectations import AC, CHECKER_VERDICTS, FAIL, ML, RE, TL
from functools import partial

from process import first_line, run_program
from result_cache import ResultCache

NO_CACHE = ResultCache(None)

# Generators, validators and checkers get this long before they count as hung.
TOOL_WALL_LIMIT = 120.0
# The kit's program that runs another under limits and measures it alone.
LAUNCHER = "kit_run"


@dataclass
class Settings:
    bin_dirs: list           # where programs are looked up, in order
    work_dir: str
    jobs: int
    quick: bool              # quick profile: only tests marked quick
    time_limits: bool        # False: no time limits, only a long guard
    memory_limits: bool
    guard_seconds: float     # the wall-clock guard without time limits
    solver: str | None = None
    cache: object = None     # result_cache.ResultCache; None: everything afresh, nothing kept


@dataclass
class Test:
    problem: str
    name: str
    source: str
    input: str
    answer: str = ""
    valid: bool = False
    problem_note: str = ""   # why the test is unusable


@dataclass
class Result:
    problem: str
    test: str
    solver: str
    verdict: str
    cpu: float
    memory_kb: int
    message: str


@dataclass
class ProblemRun:
    problem: object
    tests: list = field(default_factory=list)
    results: list = field(default_factory=list)
    errors: list = field(default_factory=list)      # invalid tests, broken tools
    missing: list = field(default_factory=list)     # solvers not built
    time_limit: float | None = None
    reference_time: float = 0.0


class Progress:
    """One status line on a terminal, occasional lines otherwise."""

    def __init__(self, stream=sys.stderr):
        self.stream = stream
        self.tty = stream.isatty()
        self.lock = threading.Lock()
        self.label, self.total, self.done, self.last = "", 0, 0, 0.0

    def start(self, label, total):
        with self.lock:
            self.label, self.total, self.done, self.last = label, total, 0, time.monotonic()
            self._show(force=True)

    def step(self):
        with self.lock:
            self.done += 1
            self._show(force=self.done == self.total)

    def _show(self, force):
        now = time.monotonic()
        text = f"{self.label}: {self.done}/{self.total}"
        if self.tty:
            self.stream.write("\r\033[K" + text + ("\n" if self.done == self.total else ""))
            self.stream.flush()
        elif force or now - self.last >= 10:
            self.stream.write(text + "\n")
            self.stream.flush()
            self.last = now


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


def run_checker(launcher, checker, test, answer, output, verdict_err, wall_limit):
    """Judges one output with the problem's checker: (verdict, the first
    line of the checker's reason)."""
    checked = run_program(launcher, [checker, test, answer, output], os.devnull, os.devnull, verdict_err, wall_limit)
    return CHECKER_VERDICTS.get(checked.exit_code, FAIL), first_line(verdict_err)


def _parallel(settings, progress, label, tasks):
    """Runs the callables in the pool; returns their results in order."""
    progress.start(label, len(tasks))
    results = [None] * len(tasks)

    def work(index):
        try:
            results[index] = tasks[index]()
        finally:
            progress.step()

    with ThreadPoolExecutor(max_workers=settings.jobs) as pool:
        list(pool.map(work, range(len(tasks))))
    return results


def _make_input(run, planned, paths, path):
    """Writes the planned test to path; returns why it could not, or ""."""
    if planned.kind == "file":
        try:
            shutil.copyfile(os.path.join(run.problem.folder, planned.args[0]), path)
        except OSError as e:
            return f"cannot copy the kept file: {e}"
        return ""
    err = path + ".gen.err"
    made = run_program(paths["launcher"], [paths["generator"]] + planned.args, os.devnull, path, err, TOOL_WALL_LIMIT)
    if not made.ok:
        return f"generator failed (exit {made.exit_code}, signal {made.signal}): {first_line(err)}"
    return ""


def _validate(paths, path):
    """(valid, why not) of the test at path."""
    err = path + ".val.err"
    checked = run_program(paths["launcher"], [paths["validator"]], path, os.devnull, err, TOOL_WALL_LIMIT)
    if checked.ok:
        return True, ""
    return False, "invalid: " + (first_line(err) or f"validator exit {checked.exit_code}")


def _make_test(run, planned, paths, settings):
    problem = run.problem
    folder = os.path.join(settings.work_dir, problem.name)
    test = Test(problem.name, planned.name, planned.source, os.path.join(folder, planned.name + ".in"))
    # Result cache hook: an unchanged plan line and generator keep the input, an unchanged test its validation.
    cache = settings.cache or NO_CACHE
    test.problem_note = cache.input(problem, planned, paths.get("generator"), test.input,
                                    lambda: _make_input(run, planned, paths, test.input))
    if not test.problem_note:
        test.valid, test.problem_note = cache.validation(problem, paths["validator"], test.input,
                                                         lambda: _validate(paths, test.input))
    return test


def _limits(run, settings):
    """(wall-clock guard, CPU limit) of one solver run."""
    if settings.time_limits and run.time_limit is not None:
        # A little over the limit, so that the verdict rests on the final
        # CPU time; the wall guard catches programs that wait instead.
        return 3 * run.time_limit + 5, run.time_limit * 1.1 + 0.1
    return settings.guard_seconds, None


def _judge(run, test, solver, solver_path, paths, settings, output):
    """Runs one solver on one test and gives its Result."""
    problem = run.problem
    launch = partial(run_program, paths["launcher"])
    err = output + ".err"
    # The address space may exceed the resident memory that is judged; it
    # is capped at twice the limit only to stop runaway allocations.
    address_space = 2 * problem.memory_mb if settings.memory_limits else None
    wall, cpu = _limits(run, settings)
    done = launch([solver_path], test.input, output, err, wall, address_space, cpu)
    result = Result(problem.name, test.name, solver, AC, done.cpu, done.memory_kb, "")
    over_time = settings.time_limits and run.time_limit is not None and done.cpu > run.time_limit
    if done.killed or over_time:
        result.verdict, result.message = TL, f"{done.cpu:.2f}s CPU" + (" (killed)" if done.killed else "")
    elif settings.memory_limits and done.memory_kb > problem.memory_mb * 1024:
        result.verdict, result.message = ML, f"{done.memory_kb // 1024} MB"
    elif not done.ok:
        how = f"signal {done.signal}" if done.signal is not None else f"exit {done.exit_code}"
        result.verdict, result.message = RE, f"{how}: {first_line(err)}".rstrip(": ")
    else:
        result.verdict, result.message = run_checker(paths["launcher"], paths["checker"], test.input,
                                                     test.answer or output, output, output + ".check", TOOL_WALL_LIMIT)
    return result


def _judge_cached(run, test, solver, solver_path, paths, settings, output):
    """_judge through the result cache (hook): reused while the test, the
    programs and the limits are unchanged."""
    wall, cpu = _limits(run, settings)
    limits = {"time_limit": run.time_limit if settings.time_limits else None, "wall": wall, "cpu": cpu,
              "memory_mb": run.problem.memory_mb if settings.memory_limits else None}
    return (settings.cache or NO_CACHE).verdict(
        run.problem, test, solver, dict(paths, **{solver: solver_path}), limits, output,
        lambda: _judge(run, test, solver, solver_path, paths, settings, output))


def _tools(run, settings):
    problem = run.problem
    generated = any(t.kind == "gen" and (t.quick or not settings.quick) for t in problem.tests)
    roles = [(role, LAUNCHER if role == "launcher" else getattr(problem, role))
             for role in ("launcher", "generator", "validator", "checker", "reference")
             if role != "generator" or generated]
    paths, errors = find_programs(roles, settings.bin_dirs)
    run.errors.extend(errors)
    return paths


def run_problems(problems, settings, progress=None):
    """Runs the given problems; returns one ProblemRun per problem."""
    progress = progress or Progress()
    runs = [ProblemRun(p) for p in problems]
    tools = {}
    for run in runs:
        tools[run.problem.name] = _tools(run, settings)
        folder = os.path.join(settings.work_dir, run.problem.name)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(os.path.join(folder, "out"))
    ready = [r for r in runs if not r.errors]

    # Tests and their validation.
    tasks, owners = [], []
    for run in ready:
        for planned in run.problem.tests:
            if settings.quick and not planned.quick:
                continue
            tasks.append(lambda run=run, planned=planned: _make_test(run, planned, tools[run.problem.name], settings))
            owners.append(run)
    for run, test in zip(owners, _parallel(settings, progress, "tests", tasks)):
        run.tests.append(test)
        if not test.valid:
            run.errors.append(f"test {test.name} ({test.source}): {test.problem_note}")

    # Reference answers; the reference's own runs also set the time limit.
    tasks, keys = [], []
    for run in ready:
        ref = run.problem.reference
        for test in run.tests:
            if test.valid:
                test.answer = os.path.join(settings.work_dir, run.problem.name, test.name + ".ans")
                tasks.append(lambda run=run, test=test, ref=ref: _judge_cached(
                    run, test, ref, tools[run.problem.name]["reference"], tools[run.problem.name], settings, test.answer))
                keys.append((run, test))
    for (run, test), result in zip(keys, _parallel(settings, progress, "reference answers", tasks)):
        run.reference_time = max(run.reference_time, result.cpu)
        if result.verdict != AC:
            run.errors.append(f"test {test.name}: the reference {result.solver} fails: {result.verdict} {result.message}")
            test.valid = False
        if settings.solver in (None, run.problem.reference):
            run.results.append(result)
    for run in ready:
        factor_limit = run.problem.time_factor * run.reference_time
        run.time_limit = max(run.problem.time_floor, factor_limit)

    # Every other solver on every valid test.
    tasks = []
    for run in ready:
        for solver in run.problem.solvers():
            if solver == run.problem.reference or (settings.solver and solver != settings.solver):
                continue
            path = find_program(solver, settings.bin_dirs)
            if path is None:
                run.missing.append(solver)
                continue
            for test in run.tests:
                if test.valid:
                    out = os.path.join(settings.work_dir, run.problem.name, "out", f"{solver}.{test.name}.out")
                    tasks.append(lambda run=run, test=test, solver=solver, path=path, out=out: _judge_cached(
                        run, test, solver, path, tools[run.problem.name], settings, out))
    results = _parallel(settings, progress, "solvers", tasks)
    by_problem = {run.problem.name: run for run in ready}
    for result in results:
        by_problem[result.problem].results.append(result)
    return runs
