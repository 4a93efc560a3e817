"""Calibration: runs each problem's reference several times on every test
of the full plan, takes the median CPU time per test and stores the time
limit that follows from it (stored_limit.py) in judge/<problem>/time_limit.txt. CPU time
still grows on a busy machine (shared caches, frequency), so the figures
are only as good as the machine is idle; that is the user's business,
and the output says so together with the load average."""

import os
import statistics
import time
from functools import partial

from . import stored_limit, work_folder
from .judging import judge, parallel, prepare, reference_jobs
from .records import Limits
from .expectations import AC

IDLE_NOTE = ("calibrate measures CPU time, which still grows when other programs run at the same time: "
             "run it on an otherwise idle machine")


def load_text():
    try:
        return " ".join(f"{x:.2f}" for x in os.getloadavg())
    except OSError:
        return "unknown"


def calibrate(problems, settings, runs_per_test, progress, out):
    """Writes the limits file of every problem; returns 0, or 2 when a
    problem's tests or reference fail (its file is then left alone)."""
    out.write(f"{IDLE_NOTE}\nload average now: {load_text()} ({os.cpu_count()} cores)\n")
    runs, tools = prepare(problems, settings, progress)
    status = 0
    for run in runs:
        if run.errors:
            out.write(f"{run.problem.name}: not calibrated: {run.errors[0]}\n")
            status = 2
            continue
        tasks = []
        # Measured as the verdict runs measure: in the sandbox when they use it.
        guard = Limits(None, None, settings.guard_seconds, run.problem.output_mb, settings.sandbox)
        for round_number in range(runs_per_test):
            def output_of(test, round_number=round_number):
                return os.path.join(work_folder.outputs_folder(settings.work_dir, test.problem), f"reference.{test.name}.{round_number}")
            tasks += [(f"{label}, run {round_number + 1} of {runs_per_test}", partial(judge, job))
                      for label, job in reference_jobs(run, tools[run.problem.name], guard, output_of)]
        results = parallel(settings.jobs, progress, f"{run.problem.name} reference runs", tasks)
        failed = [r for r in results if r.verdict != AC or r.cpu is None]
        if failed:
            out.write(f"{run.problem.name}: not calibrated: the reference fails on test {failed[0].test}: "
                      f"{failed[0].verdict} {failed[0].message}\n")
            status = 2
            continue
        times = {}
        for r in results:
            times.setdefault(r.test, []).append(r.cpu)
        medians = {test: statistics.median(values) for test, values in times.items()}
        problem = run.problem
        stored = stored_limit.StoredLimits(
            time_limit=0.0, factor=problem.time_factor, floor=problem.time_floor, reference=problem.reference,
            date=time.strftime("%Y-%m-%d"), cores=os.cpu_count() or 0, runs=runs_per_test, load=load_text(),
            times=medians)
        slowest_test, slowest = stored.slowest()
        stored.time_limit = stored_limit.limit_from(slowest, problem.time_factor, problem.time_floor)
        path = stored_limit.path_of(problem)
        stored_limit.write_limits(path, problem.name, stored)
        out.write(f"{problem.name}: time limit {stored.time_limit:.1f}s = max({problem.time_floor:g}s, "
                  f"{problem.time_factor:g} x reference {slowest:.3f}s on test {slowest_test}), written to "
                  f"{stored_limit.shown_path(path)}\n")
    return status
