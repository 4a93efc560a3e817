"""What the runner prints and writes: the verdict table per problem, the
per-test results as CSV or JSON, the kill matrix and a minimal test set."""

import csv
import json

from expectations import AC, VERDICTS, catches, describe, is_met, parts

TABLE_VERDICTS = [v for v in VERDICTS if v != "FAIL"]


def solver_verdicts(run, solver):
    return [r for r in run.results if r.solver == solver]


def table_rows(run, settings):
    """One row per expected solver: (solver, counts, time, memory, expectation text, met)."""
    rows = []
    for expected in run.problem.expected:
        if settings.solver and expected.solver != settings.solver:
            continue
        if expected.solver in run.missing or (run.errors and not run.results):
            state = "not built" if expected.solver in run.missing else "not run"
            rows.append((expected.solver, None, None, None, describe(expected.kind), state))
            continue
        results = solver_verdicts(run, expected.solver)
        counts = {v: sum(r.verdict == v for r in results) for v in VERDICTS}
        cpu = max((r.cpu for r in results), default=0.0)
        memory = max((r.memory_kb for r in results), default=0)
        met = is_met(expected.kind, [r.verdict for r in results], settings.time_limits) and counts["FAIL"] == 0
        rows.append((expected.solver, counts, cpu, memory, describe(expected.kind), "yes" if met else "NO"))
    return rows


def format_table(run, settings):
    problem = run.problem
    lines = []
    valid = sum(t.valid for t in run.tests)
    if settings.time_limits and run.time_limit is not None:
        limit = (f"time limit {run.time_limit:.2f}s = max({problem.time_floor:g}s, "
                 f"{problem.time_factor:g} x reference {run.reference_time:.2f}s)")
    else:
        limit = "no time limits"
    memory = f"memory {problem.memory_mb} MB" if settings.memory_limits else "no memory limit"
    lines.append(f"== {problem.name}: {valid} tests, {limit}, {memory}")
    for error in run.errors:
        lines.append(f"   ERROR {error}")
    for solver in run.missing:
        lines.append(f"   {solver} is not built (looked in {', '.join(settings.bin_dirs)})")
    header = f"{'solver':<28}" + "".join(f"{v:>4}" for v in TABLE_VERDICTS) + \
        f"{'max CPU':>9}{'max mem':>9}  {'expected':<48} met"
    lines.append(header)
    for solver, counts, cpu, memory_kb, expected, met in table_rows(run, settings):
        if counts is None:
            lines.append(f"{solver:<28}" + "".join(f"{'-':>4}" for _ in TABLE_VERDICTS) +
                         f"{'-':>9}{'-':>9}  {expected:<48} {met}")
            continue
        fail = f"  ({counts['FAIL']} checker failures)" if counts["FAIL"] else ""
        lines.append(f"{solver:<28}" + "".join(f"{counts[v]:>4}" for v in TABLE_VERDICTS) +
                     f"{cpu:>8.2f}s{memory_kb / 1024:>6.0f} MB  {expected:<48} {met}{fail}")
    return "\n".join(lines)


def run_passed(run, settings, allow_missing=False):
    if run.errors or (run.missing and not allow_missing):
        return False
    return all(row[5] == "yes" for row in table_rows(run, settings) if row[0] not in run.missing)


FIELDS = ["problem", "test", "source", "solver", "verdict", "cpu", "memory_kb", "message"]


def result_records(runs):
    records = []
    for run in runs:
        sources = {t.name: t.source for t in run.tests}
        for r in run.results:
            records.append({"problem": r.problem, "test": r.test, "source": sources.get(r.test, ""),
                            "solver": r.solver, "verdict": r.verdict, "cpu": round(r.cpu, 3),
                            "memory_kb": r.memory_kb, "message": r.message})
    return records


def write_results(path, runs):
    records = result_records(runs)
    with open(path, "w", newline="") as f:
        if path.endswith(".json"):
            json.dump(records, f, indent=1)
            f.write("\n")
        else:
            writer = csv.DictWriter(f, fieldnames=FIELDS)
            writer.writeheader()
            writer.writerows(records)


def read_results(path):
    with open(path, newline="") as f:
        if path.endswith(".json"):
            return json.load(f)
        return list(csv.DictReader(f))


def kill_matrix(problem, records):
    """For every solver not expected to pass: the tests that catch it, as
    {solver: [test, ...]} in test order."""
    matrix = {}
    for expected in problem.expected:
        if expected.kind == "accepted":
            continue
        matrix[expected.solver] = sorted({r["test"] for r in records
                                          if r["problem"] == problem.name and r["solver"] == expected.solver
                                          and catches(expected.kind, r["verdict"])})
    return matrix


def minimal_tests(problem, records, sizes=None):
    """A small set of tests (greedy set cover) on which every solver still
    shows each failure kind its expectation requires, while every solver
    expected to pass passes each chosen test. Ties go to the smaller test
    (sizes: test -> bytes), then to plan order. Returns (tests, solvers
    that no usable test catches)."""
    accepted = {e.solver for e in problem.expected if e.kind == "accepted"}
    mine = [r for r in records if r["problem"] == problem.name]
    unusable = {r["test"] for r in mine if r["solver"] in accepted and r["verdict"] != AC}
    # What has to be covered: (solver, failure kind) -> the tests showing it.
    needs = {}
    for expected in problem.expected:
        for kind, required in parts(expected.kind):
            if required:
                needs[(expected.solver, kind)] = {
                    r["test"] for r in mine if r["solver"] == expected.solver and r["test"] not in unusable
                    and catches(kind, r["verdict"])}
    uncovered = {need for need, tests in needs.items() if tests}
    candidates = sorted({t for tests in needs.values() for t in tests})
    chosen = []
    while uncovered:
        def rank(test):
            gain = sum(1 for need in uncovered if test in needs[need])
            return gain, -(sizes or {}).get(test, 0), -candidates.index(test)
        best = max(candidates, key=rank)
        chosen.append(best)
        uncovered = {need for need in uncovered if best not in needs[need]}
    return sorted(chosen), sorted({solver for (solver, _), tests in needs.items() if not tests})


def format_kill_matrix(problem, records, sizes=None):
    lines = [f"== {problem.name}: tests that catch each solver"]
    matrix = kill_matrix(problem, records)
    if not matrix:
        lines.append("   (every solver is expected to pass)")
    for solver, tests in matrix.items():
        lines.append(f"   {solver:<28} {' '.join(tests) if tests else 'NOT CAUGHT'}")
    chosen, uncaught = minimal_tests(problem, records, sizes)
    total = len({r['test'] for r in records if r['problem'] == problem.name})
    lines.append(f"   minimal test set: {' '.join(chosen) or '(none needed)'} ({len(chosen)} of {total} tests)")
    if uncaught:
        lines.append(f"   no test catches: {' '.join(uncaught)}")
    return "\n".join(lines)
