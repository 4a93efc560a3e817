"""What the runner prints and writes: the verdict table of each problem
(at most 100 columns), its warnings, and the per-test results as CSV or
JSON together with the run's context: limits and where they come from,
each solver's expectation and whether it was met, the warnings, the
machine's cores, the kit's version and the date."""

import csv
import json
import os
import re
import subprocess
import time
from dataclasses import dataclass

from .expectations import VERDICTS, is_met
from .failures import failure_lines
from .launch.sandbox import describe

TABLE_VERDICTS = [v for v in VERDICTS if v != "FAIL"]
NOT_MEASURED = "?"


class ResultsError(Exception):
    pass


def _cpu_text(results):
    if any(r.cpu is None for r in results):
        return NOT_MEASURED
    return f"{max((r.cpu for r in results), default=0.0):.2f}s"


def _memory_text(results):
    if any(r.memory_kb is None for r in results):
        return NOT_MEASURED
    return f"{max((r.memory_kb for r in results), default=0) / 1024:.0f} MB"


@dataclass(frozen=True)
class SolverRow:
    """One solver's row of the table."""
    solver: str
    counts: dict | None   # verdict -> tests; None: not run
    cpu: str              # the largest CPU time, as shown
    memory: str           # the largest peak memory, as shown
    expected: str         # the expectation, "(none)" for a solution without one
    met: str              # "yes", "NO", "-" (no expectation) or "n/a" (not run)


def solver_rows(run, settings):
    """One SolverRow per solver of the table, in table order."""
    rows = []
    for solver in run.solvers:
        kind = solver.kind or "(none)"
        if solver.command is None or (run.errors and not run.results):
            rows.append(SolverRow(solver.name, None, "-", "-", kind, "n/a"))
            continue
        results = [r for r in run.results if r.solver == solver.name]
        counts = {v: sum(r.verdict == v for r in results) for v in VERDICTS}
        if solver.kind is None:
            met = "-"
        else:
            met = is_met(solver.kind, [r.verdict for r in results], settings.time_limits) and not counts["FAIL"]
            met = "yes" if met else "NO"
        rows.append(SolverRow(solver.name, counts, _cpu_text(results), _memory_text(results), kind, met))
    return rows


def format_table(run, settings, every_failure=False):
    """The table; under each row that is not met, and each solution's row,
    the first failing test of each verdict (every_failure: under every
    row, every failing test)."""
    problem = run.problem
    valid = sum(t.valid for t in run.tests)
    timed = run.judged_limit
    limit = f"time limit {timed.seconds:.2f}s" if timed else "no time limits"
    memory = f"memory {problem.memory_mb} MB" if settings.memory_limits else "no memory limit"
    lines = [f"== {problem.name}: {valid} tests, {limit}, {memory}"]
    if timed:
        lines.append(f"   time limit {timed.source}")
    for error in run.errors:
        lines.append(f"   ERROR {error}")
    for solver in run.missing:
        lines.append(f"   {solver} is not built (looked in {', '.join(settings.bin_dirs)})")
    rows = solver_rows(run, settings)
    # Wide enough for the set's names and expectations, so that the tables
    # of all problems line up; 100 columns at these widths.
    name_width = max([27] + [len(row.solver) + 1 for row in rows])
    kind_width = max([len("wrong-answer+time-limit?")] + [len(row.expected) for row in rows])
    lines.append(f"{'solver':<{name_width}}" + "".join(f"{v:>4}" for v in TABLE_VERDICTS) +
                 f"{'max CPU':>8}{'max mem':>8} {'expected':<{kind_width}} met")
    for row in rows:
        counts = row.counts
        cells = [f"{'-' if counts is None else counts[v]:>4}" for v in TABLE_VERDICTS]
        lines.append(f"{row.solver:<{name_width}}" + "".join(cells) +
                     f"{row.cpu:>8}{row.memory:>8} {row.expected:<{kind_width}} {row.met}")
        if counts and counts["FAIL"]:
            lines.append(f"   {row.solver}: {counts['FAIL']} checker failures")
        if counts and (every_failure or row.met == "NO" or settings.solutions):
            lines += failure_lines(run, row.solver, every_failure)
    for warning in run.warnings:
        lines.append(f"   warning: {warning}")
    return "\n".join(lines)


def run_passed(run, settings, allow_missing=False):
    if run.errors or (run.missing and not allow_missing):
        return False
    return all(row.met in ("yes", "-") for row in solver_rows(run, settings) if row.solver not in run.missing)


FIELDS = ["problem", "test", "source", "note", "solver", "verdict", "cpu", "memory_kb", "stopped", "message"]


def result_records(runs):
    records = []
    for run in runs:
        tests = {t.name: t for t in run.tests}
        for r in run.results:
            test = tests.get(r.test)
            records.append({"problem": r.problem, "test": r.test, "source": test.plan_line if test else "",
                            "note": test.planned.note if test else "", "solver": r.solver, "verdict": r.verdict,
                            "cpu": None if r.cpu is None else round(r.cpu, 3), "memory_kb": r.memory_kb,
                            "stopped": r.stopped, "message": r.message})
    return records


def kit_version(root):
    """The git commit of the kit ("+changes" when the tree differs), or
    "unknown" outside a git checkout."""
    try:
        head = subprocess.run(["git", "-C", root, "rev-parse", "--short", "HEAD"], capture_output=True, text=True,
                              timeout=10)
        if head.returncode != 0:
            return "unknown"
        changed = subprocess.run(["git", "-C", root, "status", "--porcelain", "--untracked-files=no"],
                                 capture_output=True, text=True, timeout=30)
        return head.stdout.strip() + ("+changes" if changed.stdout.strip() else "")
    except (OSError, subprocess.SubprocessError):
        return "unknown"


def run_context(runs, settings, root, profile):
    problems = {}
    for run in runs:
        timed = run.judged_limit
        problems[run.problem.name] = {
            "time_limit": timed.seconds if timed else None,
            "time_limit_source": timed.source if timed else "no time limits",
            "memory_mb": run.problem.memory_mb if settings.memory_limits else None,
            "solvers": [{"solver": row.solver, "expected": row.expected, "met": row.met}
                        for row in solver_rows(run, settings)],
            "warnings": run.warnings, "errors": run.errors}
    return {"kit": kit_version(root), "date": time.strftime("%Y-%m-%d %H:%M:%S %Z"), "cores": os.cpu_count(),
            "profile": profile, "sandbox": describe(settings.sandbox), "problems": problems}


def _context_lines(context):
    lines = [f"kit {context['kit']}, {context['date']}, {context['cores']} cores, {context['profile']} profile"
             + (f", {context['sandbox']}" if context.get("sandbox") else "")]
    for name, p in context["problems"].items():
        limit = "no time limit" if p["time_limit"] is None else f"time limit {p['time_limit']:.2f}s"
        memory = "no memory limit" if p["memory_mb"] is None else f"memory {p['memory_mb']} MB"
        lines.append(f"{name}: {limit} ({p['time_limit_source']}), {memory}")
        lines += [f"{name}: solver {s['solver']} expected {s['expected']} met {s['met']}" for s in p["solvers"]]
        lines += [f"{name}: warning: {w}" for w in p["warnings"]]
        lines += [f"{name}: error: {e}" for e in p["errors"]]
    return lines


def write_results(path, runs, context):
    records = result_records(runs)
    with open(path, "w", newline="") as f:
        if path.endswith(".json"):
            json.dump({"context": context, "results": records}, f, indent=1)
            f.write("\n")
        else:
            f.writelines(f"# {line}\n" for line in _context_lines(context))
            writer = csv.DictWriter(f, fieldnames=FIELDS)
            writer.writeheader()
            writer.writerows(records)


CSV_EXPECTATION = re.compile(r"^# (\S+): solver (\S+) expected (\S+) met (\S+)$")


def read_results(path):
    """(records, {problem: [(solver, expectation)]}) of a results file;
    the expectations are those of the solvers the run that wrote it ran
    (empty for an older file without them)."""
    try:
        with open(path, newline="") as f:
            if path.endswith(".json"):
                data = json.load(f)
                if isinstance(data, list):
                    return data, {}
                expected = {name: [(s["solver"], s["expected"]) for s in p["solvers"] if s["met"] != "n/a"]
                            for name, p in data["context"]["problems"].items()}
                return data["results"], expected
            lines = f.read().splitlines(keepends=True)
    except OSError as e:
        raise ResultsError(f"cannot read the results file {path}: {e.strerror}")
    except (ValueError, KeyError, TypeError) as e:
        raise ResultsError(f"{path} is not a results file of the runner: {e}")
    expected = {}
    for line in lines:
        found = CSV_EXPECTATION.match(line.rstrip("\r\n"))
        if found and found.group(4) != "n/a":
            expected.setdefault(found.group(1), []).append((found.group(2), found.group(3)))
    records = list(csv.DictReader(line for line in lines if not line.startswith("#")))
    if records and not {"problem", "test", "solver", "verdict"} <= set(records[0]):
        raise ResultsError(f"{path} is not a results file of the runner: no problem, test, solver and verdict columns")
    return records, expected
