"""The failing tests of a solver, as lines under its row of the verdict
table: by default the first failing test of each verdict (its plan line,
the verdict and the checker's or launcher's reason; for token output the
reason names the first differing token), or every failing test."""

from .expectations import AC
from .matrix import test_order

INDENT = "     "


def failing(run, solver):
    """The solver's results other than accepted, in plan order."""
    return sorted((r for r in run.results if r.solver == solver and r.verdict != AC),
                  key=lambda r: test_order(r.test))


def first_of_each_verdict(results):
    firsts = {}
    for r in results:
        firsts.setdefault(r.verdict, r)
    return sorted(firsts.values(), key=lambda r: test_order(r.test))


def failure_lines(run, solver, every=False):
    """One line per shown failing test of the solver in the run."""
    results = failing(run, solver)
    shown = results if every else first_of_each_verdict(results)
    plan = {t.name: t.plan_line for t in run.tests}
    lines = []
    for r in shown:
        lead = "" if every else "first "
        reason = f": {r.message}" if r.message else ""
        lines.append(f"{INDENT}{lead}{r.verdict} test {r.test} ({plan.get(r.test, '?')}){reason}")
    return lines
