"""Warnings about verdicts that rest on a thin margin: an accepted solver
that needs more than half of the time limit, a solver caught by its time
limit only within twice the limit, and a reference whose time here is far
from its calibrated time (then this machine is not the one the limits
were calibrated on). A verdict run prints them; --strict fails on them."""

from .expectations import AC, TL, parts

# Below this many CPU seconds start-up noise outweighs any ratio.
NOISE_SECONDS = 0.05


def _accepted(solver, results):
    # Only a run that was in fact accepted everywhere: a solver expected to
    # pass that timed out is reported by its verdicts, not by a margin.
    return solver.kind in ("accepted", None) and bool(results) and all(r.verdict == AC for r in results)


def _needs_time_limit(solver):
    return solver.kind is None or any(kind == "time-limit" and required for kind, required in parts(solver.kind))


def solver_warnings(run, solver, results):
    limit = run.limit.seconds
    warnings = []
    timed = [r for r in results if r.cpu is not None]
    if _accepted(solver, results) and timed:
        worst = max(timed, key=lambda r: r.cpu)
        if worst.cpu > limit / 2:
            warnings.append(f"{solver.name} is accepted but uses {worst.cpu:.2f}s of the {limit:.2f}s limit on test "
                            f"{worst.test}: more than half")
    stopped = [r for r in results if r.verdict == TL]
    if _needs_time_limit(solver) and stopped and all(r.cpu is not None and not r.stopped and r.cpu <= 2 * limit
                                                     for r in stopped):
        worst = max(stopped, key=lambda r: r.cpu)
        warnings.append(f"{solver.name} times out only within twice the limit: at most {worst.cpu:.2f}s of "
                        f"{limit:.2f}s (test {worst.test}); a faster machine may accept it")
    return warnings


def reference_warning(run):
    """Compares the reference's time on its calibrated slowest test with
    the calibrated figure."""
    test, calibrated = run.stored.slowest()
    now = run.reference_times.get(test)
    if now is None or max(now, calibrated) < NOISE_SECONDS:
        return None
    if now > 2 * calibrated or now < calibrated / 2:
        return (f"the reference {run.problem.reference} takes {now:.2f}s on test {test}, calibrated "
                f"{calibrated:.2f}s ({run.stored.date}): this machine differs, the limits may need calibrating")
    return None


def run_warnings(run):
    """The warnings of one problem's run (none without time limits)."""
    if run.judged_limit is None:
        return []
    warnings = []
    if run.limit.calibrated:
        warning = reference_warning(run)
        if warning:
            warnings.append(warning)
    results = {}
    for r in run.results:
        results.setdefault(r.solver, []).append(r)
    for solver in run.solvers:
        warnings += solver_warnings(run, solver, results.get(solver.name, []))
    return warnings
