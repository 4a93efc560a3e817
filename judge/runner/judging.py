"""The verdict run: builds each problem's tests from its plan, validates
them, makes the reference answers, settles the time limit (the stored one,
or one measured in this run), then runs every solver on every test under
the time and memory limits and judges its output with the checker. Work
is spread over a pool of threads, each waiting on one program. With a
result cache in the settings, tests, validations and verdicts whose inputs
are unchanged are taken from it (result_cache.py)."""

import os
import shutil
from functools import partial

from . import bounds, stored_limit, work_folder
from .launch import cgroups, pool
from .expectations import AC, CHECKER_VERDICTS, FAIL, ML, OL, RE, TL
from .launch.process import TASKS_PER_PROCESS, first_line, run_program
from .launch.programs import LAUNCHER, TOOL_WALL_LIMIT, find_program, find_programs, run_tool
from .progress import Progress
from .records import QUICK_CPU_STOP, Job, Limits, ProblemRun, Result, Solver, Test, TimeLimit
from .result_cache import ResultCache

NO_CACHE = ResultCache(None)

def _stopped(program, run):
    """Why one of the kit's own programs gave no verdict: a limit stopped it."""
    return f"the {program} was stopped ({run.limit} limit) {run.note}".rstrip()


def run_checker(launcher, checker, test, answer, output, verdict_err, wall_limit):
    """Judges one output with the problem's checker: (verdict, the first
    line of the checker's reason)."""
    checked = run_tool(launcher, [checker, test, answer, output], os.devnull, os.devnull, verdict_err, wall_limit)
    verdict = CHECKER_VERDICTS.get(checked.exit_code, FAIL) if not checked.killed else FAIL
    reason = first_line(verdict_err)
    if verdict == FAIL and checked.killed:
        reason = _stopped("checker", checked)
    return verdict, reason


def parallel(jobs, progress, stage, tasks):
    """Runs the (label, callable) pairs in the pool; returns the callables'
    results in order."""
    progress.start(stage, len(tasks))
    return pool.run_all(jobs, tasks, lambda task: task[1](), begin=lambda task: progress.begin(task[0]),
                        done=progress.step)


def make_input(problem, planned, paths, path, wall_limit=TOOL_WALL_LIMIT):
    """Writes the planned test to path; returns why it could not, or "".
    With validate(), the one way a test is made: the verdict run's tests,
    stress tests and the mutation analysis' stress tests."""
    if planned.kind == "file":
        try:
            shutil.copyfile(problem.kept_file(planned), path)
        except OSError as e:
            return f"cannot copy the kept file: {e}"
        return ""
    err = work_folder.generator_log(path)
    made = run_tool(paths["launcher"], [paths["generator"]] + planned.args, os.devnull, path, err, wall_limit)
    if made.killed:
        return _stopped("generator", made)
    if not made.ok:
        how = f"exit {made.exit_code}" if made.signal is None else f"signal {made.signal}"
        return f"the generator rejects it ({how}): {first_line(err)}"
    return ""


def validate(paths, path, wall_limit=TOOL_WALL_LIMIT):
    """(valid, why not, bound report, whether they may be kept) of the test
    at path: only the validator's own verdict (exit 0 or 1) is kept."""
    err, report = work_folder.validator_log(path), work_folder.bound_report(path)
    checked = run_tool(paths["launcher"], [paths["validator"]], path, report, err, wall_limit)
    if checked.ok:
        return True, "", bounds.read(report), True
    if checked.killed:
        return False, _stopped("validator", checked), [], False
    return False, "invalid: " + (first_line(err) or f"validator exit {checked.exit_code}"), [], checked.exit_code == 1


def _make_test(run, planned, paths, settings):
    """A planned test made and validated in the work folder, through the cache."""
    problem = run.problem
    test = Test(problem.name, planned, work_folder.input_path(settings.work_dir, problem.name, planned.name))
    # Result cache hook: an unchanged plan line and generator keep the input, an unchanged test its validation.
    cache = settings.cache or NO_CACHE
    test.unusable = cache.input(problem, planned, paths.get("generator"), test.input,
                                lambda: make_input(problem, planned, paths, test.input))
    if not test.unusable:
        test.valid, test.unusable, test.bounds = cache.validation(problem, paths["validator"], test.input,
                                                         lambda: validate(paths, test.input))
    return test


def limits_of(run, settings):
    time_limit = run.judged_limit.seconds if run.judged_limit else None
    cpu_cap = QUICK_CPU_STOP if time_limit is None and settings.quick else None
    return Limits(time_limit, run.problem.memory_mb if settings.memory_limits else None, settings.guard_seconds,
                  run.problem.output_mb, settings.sandbox, cpu_cap=cpu_cap)


def _same_file(a, b):
    if os.path.getsize(a) != os.path.getsize(b):
        return False
    with open(a, "rb") as x, open(b, "rb") as y:
        return x.read() == y.read()


def judge(job):
    """Runs one solver on one test and gives its Result."""
    limits = job.limits
    err = work_folder.error_log(job.output)
    done = run_program(job.tools["launcher"], job.command, job.test.input, job.output, err, limits.wall(),
                       limits.memory_mb, limits.cpu_stop(), output_bytes=limits.output_bytes(),
                       stack_mb=limits.memory_mb, processes=limits.processes, sandbox=limits.sandbox)
    result = Result(job.problem, job.test.name, job.solver, AC, done.cpu, done.memory_kb, "", done.killed)
    result.verdict, result.message, result.keep = _verdict_of_run(done, limits, err)
    if result.verdict is None:
        if job.equal_is_accepted and job.test.answer and _same_file(job.output, job.test.answer):
            result.verdict = AC
        else:
            result.verdict, result.message = run_checker(job.tools["launcher"], job.tools["checker"], job.test.input,
                                                         job.test.answer or job.output, job.output,
                                                         work_folder.checker_log(job.output), TOOL_WALL_LIMIT)
            result.keep = result.verdict != FAIL
    return result


def _verdict_of_run(done, limits, err):
    """(verdict, message, whether it may be kept) of a run by its figures
    alone; the verdict None when the checker decides."""
    over_time = limits.time_limit is not None and done.cpu is not None and done.cpu > limits.time_limit
    if done.limit == "lost":
        if not limits.sandbox and done.note.startswith(os.path.basename(LAUNCHER)) and "killed by signal" in done.note:
            # Without the sandbox the program runs as the same user and can kill its launcher.
            return RE, f"its launcher was killed: {done.note}", False
        return FAIL, f"kit failure: {done.note}", False
    if done.limit == "stopped":
        # A SIGTERM the kit did not send (that one ends the run): the program's own doing.
        return RE, "its launcher was stopped by a signal", False
    if done.limit in ("cpu", "wall") or over_time:
        figure = "CPU time not measured" if done.cpu is None else f"{done.cpu:.2f}s CPU"
        if done.limit == "wall":
            return TL, f"{figure} (stopped by the wall clock after {limits.wall():.0f}s)", False
        return TL, figure + (" (stopped)" if done.killed else ""), True
    if done.limit == "output":
        return OL, f"more than {limits.output_mb} MiB of output", True
    if done.limit == "memory" or (limits.memory_mb is not None and done.memory_kb is not None
                                  and done.memory_kb > limits.memory_mb * 1024):
        return ML, f"{done.memory_kb // 1024} MB", True
    if done.limit == "processes":
        return RE, f"more than {limits.processes} processes at once", True
    if done.limit == "tasks":
        return RE, f"more than {limits.processes * TASKS_PER_PROCESS} tasks (processes and threads) at once", True
    if not done.ok:
        how = f"signal {done.signal}" if done.signal is not None else f"exit {done.exit_code}"
        return RE, f"{how}: {first_line(err)}".rstrip(": "), True
    return None, "", True


def judge_cached(job, cache, fresh=False):
    """judge() through the result cache (hook): reused while the test, the
    programs and the limits the run is held to are unchanged. fresh: judged
    anyway (a measurement this run must make), the kept result refreshed."""
    # Every figure the run is held to, the stop at twice the limit and the
    # sandbox included, and how the figures are taken (a CPU time sampled
    # may miss what a control group counts).
    limits = dict(job.limits.figures(), accounting=cgroups.accounting())
    return (cache or NO_CACHE).verdict(job, limits, partial(judge, job), fresh)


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
        shutil.rmtree(work_folder.problem_folder(settings.work_dir, run.problem.name), ignore_errors=True)
        os.makedirs(work_folder.outputs_folder(settings.work_dir, run.problem.name))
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
            run.errors.append(f"test {test.name} (plan.txt line {test.planned.line}: {test.plan_line}): {test.unusable}")
    return runs, tools


def reference_jobs(run, tools, limits, output_of):
    """A (label, job) pair for the reference on every valid test."""
    path = tools["reference"]
    return [(f"{run.problem.name} test {test.name} {run.problem.reference}",
             Job(run.problem.name, test, run.problem.reference, [path], tools, limits, output_of(test)))
            for test in run.tests if test.valid]


def settle_limit(run, settings):
    """Settles run.limit: the stored time limit, unless recalibrating or
    none is stored: then the limit from the reference's times of this run."""
    problem = run.problem
    if run.stored is not None and not settings.recalibrate:
        source = f"stored in {stored_limit.shown_path(stored_limit.path_of(problem))} ({run.stored.date})"
        run.limit = TimeLimit(run.stored.time_limit, source, True, settings.time_limits)
        return
    seconds = stored_limit.limit_from(run.reference_time, problem.time_factor, problem.time_floor)
    why = "--recalibrate-limits" if run.stored is not None else "no stored limits: run calibrate"
    source = (f"measured in this run = max({problem.time_floor:g}s, {problem.time_factor:g} x "
              f"reference {run.reference_time:.2f}s) ({why})")
    run.limit = TimeLimit(seconds, source, False, settings.time_limits)


def run_problems(problems, settings, progress=None):
    """Runs the given problems; returns one ProblemRun per problem."""
    progress = progress or Progress()
    runs, tools = prepare(problems, settings, progress)
    for run in runs:
        try:
            run.stored = stored_limit.read_limits(stored_limit.path_of(run.problem))
        except stored_limit.LimitsError as e:
            run.errors.append(str(e))
        if run.stored is not None:
            run.warnings += stored_limit.stale_calibration(run.stored, run.problem)
    ready = [r for r in runs if not r.errors]
    for run in ready:
        run.solvers, run.missing = _solvers(run, settings)
        if run.stored is not None and not settings.recalibrate:
            settle_limit(run, settings)

    # Reference answers, under the stored limit when there is one; without
    # it the reference's own runs set the limit, so they are measured in
    # this run, never taken from the cache.
    keys, tasks = [], []
    for run in ready:
        def answer_of(test):
            test.answer = work_folder.answer_path(settings.work_dir, test.problem, test.name)
            return test.answer
        measured = settings.time_limits and run.limit is None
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
        if run.limit is None:
            settle_limit(run, settings)

    # Every other solver on every valid test.
    tasks = []
    for run in ready:
        for solver in run.solvers:
            if solver.command is None or (solver.name == run.problem.reference and not settings.solutions):
                continue
            for test in run.tests:
                if test.valid:
                    out = work_folder.output_path(settings.work_dir, run.problem.name, solver.name, test.name)
                    job = Job(run.problem.name, test, solver.name, solver.command, tools[run.problem.name],
                              limits_of(run, settings), out)
                    tasks.append((f"{run.problem.name} test {test.name} {solver.name}",
                                  partial(judge_cached, job, settings.cache)))
    by_problem = {run.problem.name: run for run in ready}
    for result in parallel(settings.jobs, progress, "solvers", tasks):
        by_problem[result.problem].results.append(result)
    return runs
