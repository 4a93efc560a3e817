"""The verdict run: builds each problem's tests from its plan, validates
them, makes the reference answers, settles the time limit (the stored one,
or one measured in this run), then runs every solver on every test under
the time and memory limits and judges its output with the checker. Work
is spread over a pool of threads, each waiting on one program. With a
result cache in the settings, tests, validations and verdicts whose inputs
are unchanged are taken from it (result_cache.py)."""

import os
import shutil
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from functools import partial

from . import bounds, limits as stored_limits
from .expectations import AC, CHECKER_VERDICTS, FAIL, ML, RE, TL
from .process import first_line, run_program
from .progress import Progress
from .result_cache import ResultCache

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
    solver: str | None = None          # only this solver of the problem's list
    solutions: list = field(default_factory=list)   # Solvers outside the lists, judged alone
    recalibrate: bool = False          # measure the limit in this run, not the stored one
    cache: object | None = None        # result_cache.ResultCache; None: everything afresh, nothing kept


@dataclass
class Solver:
    name: str
    command: list | None     # the program and any arguments before the test
    kind: str | None         # the expectation; None: reported, not judged


@dataclass
class Test:
    problem: str
    name: str
    source: str
    input: str
    answer: str = ""
    valid: bool = False
    problem_note: str = ""   # why the test is unusable
    note: str = ""           # the plan line's comment
    line: int = 0            # the line of the plan file
    bounds: list = field(default_factory=list)   # the validator's bound report (bounds.py)


@dataclass
class Result:
    problem: str
    test: str
    solver: str
    verdict: str
    cpu: float | None        # None: not measured
    memory_kb: int | None
    message: str
    stopped: bool = False    # stopped before it ended by itself


@dataclass
class ProblemRun:
    problem: object
    tests: list = field(default_factory=list)
    results: list = field(default_factory=list)
    errors: list = field(default_factory=list)      # invalid tests, broken tools
    missing: list = field(default_factory=list)     # solvers not built
    solvers: list = field(default_factory=list)     # the Solvers judged, in table order
    time_limit: float | None = None
    stored: object | None = None                    # StoredLimits, when read
    limit_source: str = ""                          # where the time limit comes from
    reference_times: dict = field(default_factory=dict)   # test -> the reference's CPU seconds
    warnings: list = field(default_factory=list)

    @property
    def reference_time(self):
        return max(self.reference_times.values(), default=0.0)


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


def parallel(jobs, progress, stage, tasks):
    """Runs the (label, callable) pairs in the pool; returns the callables'
    results in order."""
    progress.start(stage, len(tasks))
    results = [None] * len(tasks)

    def work(index):
        label, task = tasks[index]
        progress.begin(label)
        try:
            results[index] = task()
        finally:
            progress.step()

    with ThreadPoolExecutor(max_workers=jobs) as pool:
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
        how = f"exit {made.exit_code}" if made.signal is None else f"signal {made.signal}"
        return f"the generator rejects it ({how}): {first_line(err)}"
    return ""


def _validate(paths, path):
    """(valid, why not, bound report) of the test at path."""
    err, report = path + ".val.err", path + ".bounds"
    checked = run_program(paths["launcher"], [paths["validator"]], path, report, err, TOOL_WALL_LIMIT)
    if checked.ok:
        return True, "", bounds.read(report)
    return False, "invalid: " + (first_line(err) or f"validator exit {checked.exit_code}"), []


def _make_test(run, planned, paths, settings):
    problem = run.problem
    folder = os.path.join(settings.work_dir, problem.name)
    test = Test(problem.name, planned.name, planned.source, os.path.join(folder, planned.name + ".in"),
                note=planned.note, line=planned.line)
    # Result cache hook: an unchanged plan line and generator keep the input, an unchanged test its validation.
    cache = settings.cache or NO_CACHE
    test.problem_note = cache.input(problem, planned, paths.get("generator"), test.input,
                                    lambda: _make_input(run, planned, paths, test.input))
    if not test.problem_note:
        test.valid, test.problem_note, test.bounds = cache.validation(problem, paths["validator"], test.input,
                                                         lambda: _validate(paths, test.input))
    return test


@dataclass
class Limits:
    """What one solver run is held to."""
    time_limit: float | None   # judged CPU seconds; None: only the guard
    memory_mb: int | None      # judged peak memory; None: not judged
    guard_seconds: float       # the wall-clock guard without a time limit

    def cpu_stop(self):
        # Past twice the limit, so that the verdict rests on the final CPU
        # time and a time limit by less than a factor two shows as such.
        return None if self.time_limit is None else 2 * self.time_limit + 0.1

    def wall(self):
        # The wall guard catches programs that wait instead of computing.
        return self.guard_seconds if self.time_limit is None else 3 * self.cpu_stop() + 5

    def address_space_mb(self):
        # The address space may exceed the resident memory that is judged;
        # it is capped at twice the limit only to stop runaway allocations.
        return None if self.memory_mb is None else 2 * self.memory_mb


@dataclass
class Job:
    """One solver on one test: everything its verdict depends on."""
    problem: str
    test: Test
    solver: str
    command: list        # the solver's program and its leading arguments
    tools: dict          # role -> path; the launcher and the checker are used
    limits: Limits
    output: str
    # An output equal byte for byte to the reference's answer is accepted
    # without asking the checker (for runs that judge many small tests).
    equal_is_accepted: bool = False


def limits_of(run, settings):
    time_limit = run.time_limit if settings.time_limits else None
    return Limits(time_limit, run.problem.memory_mb if settings.memory_limits else None, settings.guard_seconds)


def _same_file(a, b):
    if os.path.getsize(a) != os.path.getsize(b):
        return False
    with open(a, "rb") as x, open(b, "rb") as y:
        return x.read() == y.read()


def judge(job):
    """Runs one solver on one test and gives its Result."""
    launch = partial(run_program, job.tools["launcher"])
    limits = job.limits
    err = job.output + ".err"
    done = launch(job.command, job.test.input, job.output, err, limits.wall(), limits.address_space_mb(),
                  limits.cpu_stop())
    result = Result(job.problem, job.test.name, job.solver, AC, done.cpu, done.memory_kb, "", done.killed)
    over_time = limits.time_limit is not None and (done.cpu is None or done.cpu > limits.time_limit)
    if done.killed or over_time:
        figure = "CPU time not measured" if done.cpu is None else f"{done.cpu:.2f}s CPU"
        result.verdict, result.message = TL, figure + (" (stopped)" if done.killed else "")
    elif limits.memory_mb is not None and done.memory_kb is not None and done.memory_kb > limits.memory_mb * 1024:
        result.verdict, result.message = ML, f"{done.memory_kb // 1024} MB"
    elif not done.ok:
        how = f"signal {done.signal}" if done.signal is not None else f"exit {done.exit_code}"
        result.verdict, result.message = RE, f"{how}: {first_line(err)}".rstrip(": ")
    elif job.equal_is_accepted and job.test.answer and _same_file(job.output, job.test.answer):
        result.verdict = AC
    else:
        result.verdict, result.message = run_checker(job.tools["launcher"], job.tools["checker"], job.test.input,
                                                     job.test.answer or job.output, job.output,
                                                     job.output + ".check", TOOL_WALL_LIMIT)
    return result


def judge_cached(job, cache, fresh=False):
    """judge() through the result cache (hook): reused while the test, the
    programs and the limits the run is held to are unchanged. fresh: judged
    anyway (a measurement this run must make), the kept result refreshed."""
    limits = job.limits
    # Every figure the run is held to, the stop at twice the limit included.
    held = {"time_limit": limits.time_limit, "memory_mb": limits.memory_mb, "cpu_stop": limits.cpu_stop(),
            "wall": limits.wall(), "address_space_mb": limits.address_space_mb()}
    return (cache or NO_CACHE).verdict(job, held, partial(judge, job), fresh)


def _tools(run, settings):
    problem = run.problem
    generated = any(t.kind == "gen" and (t.quick or not settings.quick) for t in problem.tests)
    roles = [(role, LAUNCHER if role == "launcher" else getattr(problem, role))
             for role in ("launcher", "generator", "validator", "checker", "reference")
             if role != "generator" or generated]
    paths, errors = find_programs(roles, settings.bin_dirs)
    run.errors.extend(errors)
    return paths


def _solvers(run, settings):
    """The Solvers of the run's table (the command None for one that is
    not built), and the names of those not built."""
    problem = run.problem
    if settings.solutions:
        return list(settings.solutions), []
    solvers, missing = [], []
    for expected in problem.expected:
        if settings.solver and expected.solver != settings.solver:
            continue
        path = find_program(expected.solver, settings.bin_dirs)
        if path is None:
            missing.append(expected.solver)
        solvers.append(Solver(expected.solver, path and [path], expected.kind))
    return solvers, missing


def prepare(problems, settings, progress):
    """Finds the kit's programs and makes and validates the tests of every
    problem: one ProblemRun per problem, and the program paths of each."""
    runs = [ProblemRun(p) for p in problems]
    tools = {}
    bounds.ask_validators()   # once, before the pool starts programs
    for run in runs:
        tools[run.problem.name] = _tools(run, settings)
        folder = os.path.join(settings.work_dir, run.problem.name)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(os.path.join(folder, "out"))
    tasks, owners = [], []
    for run in runs:
        if run.errors:
            continue
        for planned in run.problem.tests:
            if settings.quick and not planned.quick:
                continue
            tasks.append((f"{run.problem.name} test {planned.name}",
                          partial(_make_test, run, planned, tools[run.problem.name], settings)))
            owners.append(run)
    for run, test in zip(owners, parallel(settings.jobs, progress, "tests", tasks)):
        run.tests.append(test)
        if not test.valid:
            run.errors.append(f"test {test.name} (plan.txt line {test.line}: {test.source}): {test.problem_note}")
    return runs, tools


def reference_jobs(run, tools, limits, output_of):
    """A (label, job) pair for the reference on every valid test."""
    path = tools["reference"]
    return [(f"{run.problem.name} test {test.name} {run.problem.reference}",
             Job(run.problem.name, test, run.problem.reference, [path], tools, limits, output_of(test)))
            for test in run.tests if test.valid]


def _settle_limit(run, settings):
    """The stored time limit, unless recalibrating or none is stored: then
    the limit from the reference's times of this run."""
    problem = run.problem
    if run.stored is not None and not settings.recalibrate:
        run.time_limit = run.stored.time_limit
        run.limit_source = f"stored in {stored_limits.shown_path(stored_limits.path_of(problem))} ({run.stored.date})"
        return
    run.time_limit = stored_limits.limit_from(run.reference_time, problem.time_factor, problem.time_floor)
    why = "--recalibrate-limits" if run.stored is not None else "no stored limits: run calibrate"
    run.limit_source = (f"measured in this run = max({problem.time_floor:g}s, {problem.time_factor:g} x "
                        f"reference {run.reference_time:.2f}s) ({why})")


def run_problems(problems, settings, progress=None):
    """Runs the given problems; returns one ProblemRun per problem."""
    progress = progress or Progress()
    runs, tools = prepare(problems, settings, progress)
    for run in runs:
        try:
            run.stored = stored_limits.read_limits(stored_limits.path_of(run.problem))
        except stored_limits.LimitsError as e:
            run.errors.append(str(e))
    ready = [r for r in runs if not r.errors]
    for run in ready:
        run.solvers, run.missing = _solvers(run, settings)
        if run.stored is not None and not settings.recalibrate:
            _settle_limit(run, settings)

    # Reference answers, under the stored limit when there is one; without
    # it the reference's own runs set the limit, so they are measured in
    # this run, never taken from the cache.
    keys, tasks = [], []
    for run in ready:
        def answer_of(test):
            test.answer = os.path.join(settings.work_dir, test.problem, test.name + ".ans")
            return test.answer
        measured = settings.time_limits and run.time_limit is None
        for label, job in reference_jobs(run, tools[run.problem.name], limits_of(run, settings), answer_of):
            keys.append((run, job.test))
            tasks.append((label, partial(judge_cached, job, settings.cache, measured)))
    reference_listed = {}
    for run in ready:
        reference_listed[run.problem.name] = any(s.name == run.problem.reference for s in run.solvers)
    for (run, test), result in zip(keys, parallel(settings.jobs, progress, "reference answers", tasks)):
        run.reference_times[test.name] = result.cpu or 0.0
        if result.verdict != AC:
            run.errors.append(f"test {test.name}: the reference {result.solver} fails: {result.verdict} {result.message}")
            test.valid = False
        if reference_listed[run.problem.name]:
            run.results.append(result)
    for run in ready:
        if run.time_limit is None:
            _settle_limit(run, settings)

    # Every other solver on every valid test.
    tasks = []
    for run in ready:
        for solver in run.solvers:
            if solver.command is None or (solver.name == run.problem.reference and not settings.solutions):
                continue
            for test in run.tests:
                if test.valid:
                    out = os.path.join(settings.work_dir, run.problem.name, "out", f"{solver.name}.{test.name}.out")
                    job = Job(run.problem.name, test, solver.name, solver.command, tools[run.problem.name],
                              limits_of(run, settings), out)
                    tasks.append((f"{run.problem.name} test {test.name} {solver.name}",
                                  partial(judge_cached, job, settings.cache)))
    by_problem = {run.problem.name: run for run in ready}
    for result in parallel(settings.jobs, progress, "solvers", tasks):
        by_problem[result.problem].results.append(result)
    return runs
