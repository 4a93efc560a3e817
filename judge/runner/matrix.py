"""The kill matrix: which tests catch which solver, with the verdict each
gives and the plan line that makes the test; and a minimal test set, a
greedy cover that depends on the per-test verdicts and the expectations
alone, so a run and its saved results give the same set.

records: per-test result dicts (problem, test, source, note, solver,
verdict); expectations: [(solver, expectation)] of one problem."""

from .expectations import AC, catches, parts

# Expectations that no test has to catch.
PASSING = ("accepted", "(none)")


def test_order(name):
    """Plan order of test names ("02" before "10")."""
    return (0, int(name), "") if name.isdigit() else (1, 0, name)


def nothing_to_catch(expectations):
    """Why a kill matrix is empty: every solver is expected to pass, or
    none has an expectation (solutions reported without one)."""
    if expectations and all(kind == "(none)" for _, kind in expectations):
        return "no expectations: the rows are reported, not judged"
    return "every solver is expected to pass"


def _mine(problem, records):
    return [r for r in records if r["problem"] == problem]


def kill_matrix(problem, expectations, records):
    """{solver: [(test, verdict), ...]} in plan order, for every solver
    expected to fail: the tests showing one of its failure kinds."""
    mine = _mine(problem, records)
    return {solver: sorted(((r["test"], r["verdict"]) for r in mine
                            if r["solver"] == solver and catches(kind, r["verdict"])),
                           key=lambda item: test_order(item[0]))
            for solver, kind in expectations if kind not in PASSING}


def minimal_tests(problem, expectations, records):
    """A small set of tests on which every solver still shows each failure
    kind its expectation requires, while every solver expected to pass
    passes each chosen test: greedy, the test covering most first, ties to
    the earlier test in plan order. Returns (tests in plan order, solvers
    that no usable test catches)."""
    mine = _mine(problem, records)
    accepted = {solver for solver, kind in expectations if kind == "accepted"}
    unusable = {r["test"] for r in mine if r["solver"] in accepted and r["verdict"] != AC}
    needs = {}   # (solver, failure kind) -> the tests showing it
    for solver, kind in expectations:
        if kind in PASSING:
            continue
        for part, required in parts(kind):
            if required:
                needs[(solver, part)] = {r["test"] for r in mine if r["solver"] == solver
                                         and r["test"] not in unusable and catches(part, r["verdict"])}
    uncovered = {need for need, tests in needs.items() if tests}
    candidates = sorted({t for tests in needs.values() for t in tests}, key=test_order)
    chosen = []
    while uncovered:
        # max() keeps the first of equal gains: the earliest test.
        best = max(candidates, key=lambda test: sum(1 for need in uncovered if test in needs[need]))
        chosen.append(best)
        uncovered = {need for need in uncovered if best not in needs[need]}
    uncaught = sorted({solver for (solver, _), tests in needs.items() if not tests})
    return sorted(chosen, key=test_order), uncaught


def _plan_line(record):
    return record.get("source", "") + (f"  # {record['note']}" if record.get("note") else "")


def format_kill_matrix(problem, expectations, records):
    mine = _mine(problem, records)
    plan = {r["test"]: _plan_line(r) for r in mine}
    verdicts = {(r["solver"], r["test"]): r["verdict"] for r in mine}
    matrix = kill_matrix(problem, expectations, records)
    lines = [f"== {problem}: kill matrix"]
    if not matrix:
        lines.append(f"   ({nothing_to_catch(expectations)})")
        return "\n".join(lines)
    kinds = dict(expectations)
    letters = {solver: chr(ord("a") + i) for i, solver in enumerate(matrix)}
    for solver, caught in matrix.items():
        count = f"caught by {len(caught)} test{'s' if len(caught) != 1 else ''}" if caught else "NOT CAUGHT"
        lines.append(f"   {letters[solver]}  {solver} ({kinds[solver]}): {count}")
    catching = sorted({test for caught in matrix.values() for test, _ in caught}, key=test_order)
    lines.append("   test " + "".join(f"{letters[s]:<4}" for s in matrix) + "plan line  (. accepted)")
    for test in catching:
        cells = "".join(f"{'.' if verdicts.get((s, test)) == AC else verdicts.get((s, test), ''):<4}"
                        for s in matrix)
        lines.append(f"   {test:<5}{cells}{plan.get(test, '')}")
    chosen, uncaught = minimal_tests(problem, expectations, records)
    total = len(plan)
    lines.append(f"   minimal test set: {len(chosen)} of {total} tests" + (":" if chosen else ""))
    lines += [f"   {test:<5}{plan.get(test, '')}" for test in chosen]
    if uncaught:
        lines.append(f"   no test catches: {' '.join(uncaught)}")
    return "\n".join(lines)
