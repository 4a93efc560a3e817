#!/usr/bin/env python3
"""The verdict runner of the judging kit.

    python3 judge/run.py [run] [options]   build the tests of every problem
                                           from its plan, validate them, run
                                           every solver, print the verdict
                                           table; exit 1 when an expectation
                                           is not met or a test is invalid
    python3 judge/run.py matrix --results FILE
                                           kill matrix and minimal test set
                                           from a saved per-test results file
    python3 judge/run.py stress --problem P --solver S [--seed N] [--count N]
                                           random small tests until S fails

Programs are looked up in build/bin and build/judge/bin (see --bin-dir)."""

import argparse
import datetime
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "runner"))
sys.dont_write_bytecode = True  # keep the source tree clean

import html_report   # noqa: E402
import plans      # noqa: E402
import report     # noqa: E402
import result_cache  # noqa: E402
import stress     # noqa: E402
from judging import Progress, Settings, run_problems  # noqa: E402

ROOT = os.path.dirname(HERE)


def common_options(parser):
    parser.add_argument("--config", default=os.path.join(HERE, "config.json"))
    parser.add_argument("--bin-dir", action="append",
                        help="where programs are looked up (repeatable; default build/bin and build/judge/bin)")
    parser.add_argument("--work-dir", help="where tests and outputs go (default build/judge/work/<profile>)")
    parser.add_argument("--problem", action="append", help="only this problem (repeatable)")
    parser.add_argument("--solver", help="only this solver")


def parse(argv):
    parser = argparse.ArgumentParser(prog="judge/run.py", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command")
    run = commands.add_parser("run", help="the verdict run (default)")
    common_options(run)
    run.add_argument("--profile", choices=["full", "quick"], default="full",
                     help="quick: only the tests marked quick, and no time limits")
    run.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="programs run at once")
    run.add_argument("--no-time-limits", action="store_true", help="judge no time limits (only a long guard)")
    run.add_argument("--no-memory-limits", action="store_true",
                     help="judge no memory limits (sanitizer builds reserve huge address space)")
    run.add_argument("--guard", type=float, default=60.0,
                     help="seconds after which a program is stopped when no time limits apply")
    run.add_argument("--results", help="write per-test results here (.json or .csv)")
    run.add_argument("--kill-matrix", action="store_true", help="also print the kill matrix and a minimal test set")
    run.add_argument("--allow-missing", action="store_true", help="solvers that are not built do not fail the run")
    run.add_argument("--html", help="write the report page here (default build/judge/report.html, "
                                    "or report.html in --work-dir)")
    run.add_argument("--fresh", action="store_true", help="redo every test and verdict (the cache is refreshed)")
    matrix = commands.add_parser("matrix", help="kill matrix and minimal test set from saved results")
    common_options(matrix)
    matrix.add_argument("--results", required=True)
    st = commands.add_parser("stress", help="random small tests until a solver fails")
    common_options(st)
    st.add_argument("--seed", type=int, default=None, help="default: from the clock (printed)")
    st.add_argument("--count", type=int, default=1000, help="tests to try")
    st.add_argument("--guard", type=float, default=10.0, help="seconds before a run counts as a time limit")
    if not argv or argv[0] not in ("run", "matrix", "stress", "-h", "--help"):
        argv = ["run"] + list(argv)
    return parser.parse_args(argv)


def bin_dirs(args):
    if args.bin_dir:
        return [os.path.abspath(d) for d in args.bin_dir]
    return [os.path.join(ROOT, "build", "bin"), os.path.join(ROOT, "build", "judge", "bin")]


def selected(args, problems):
    names = args.problem or list(problems)
    unknown = [n for n in names if n not in problems]
    if unknown:
        sys.exit(f"unknown problem {', '.join(unknown)}; known: {', '.join(problems)}")
    chosen = [problems[n] for n in names]
    if args.solver:
        chosen = [p for p in chosen if args.solver in p.solvers()]
        if not chosen:
            sys.exit(f"no selected problem has a solver {args.solver}")
    return chosen


def command_run(args, problems):
    work = os.path.abspath(args.work_dir or os.path.join(ROOT, "build", "judge", "work", args.profile))
    quick = args.profile == "quick"
    started = time.monotonic()
    # Result cache hook: kept with the work folder, so each profile has its own.
    cache = result_cache.ResultCache(os.path.join(work, ".cache"), reuse=not args.fresh)
    settings = Settings(bin_dirs=bin_dirs(args), work_dir=work, jobs=max(1, args.jobs), quick=quick,
                        time_limits=not (quick or args.no_time_limits), memory_limits=not args.no_memory_limits,
                        guard_seconds=args.guard, solver=args.solver, cache=cache)
    runs = run_problems(selected(args, problems), settings, Progress())
    if not args.solver:
        cache.prune([run.problem.name for run in runs])
    passed = True
    for run in runs:
        print(report.format_table(run, settings))
        passed = report.run_passed(run, settings, args.allow_missing) and passed
    if args.results:
        report.write_results(args.results, runs)
    if args.kill_matrix:
        records = report.result_records(runs)
        for run in runs:
            sizes = {t.name: os.path.getsize(t.input) for t in run.tests if os.path.exists(t.input)}
            print(report.format_kill_matrix(run.problem, records, sizes))
    # Report page hook.
    page = os.path.abspath(args.html or (os.path.join(work, "report.html") if args.work_dir
                                         else os.path.join(ROOT, "build", "judge", "report.html")))
    facts = {"date": datetime.datetime.now().strftime("%Y-%m-%d %H:%M:%S"), "profile": args.profile,
             "jobs": settings.jobs, "seconds": time.monotonic() - started, "passed": passed,
             "cache": cache.summary()}
    html_report.write(page, html_report.from_runs(runs, settings, facts))
    print(f"cache: {cache.summary()}")
    print(f"report: {page}")
    print(f"{'all expectations met' if passed else 'EXPECTATIONS NOT MET'} "
          f"({args.profile} profile, {time.monotonic() - started:.1f}s, tests in {work})")
    return 0 if passed else 1


def command_matrix(args, problems):
    records = report.read_results(args.results)
    names = args.problem or sorted({r["problem"] for r in records})
    for name in names:
        print(report.format_kill_matrix(problems[name], records))
    return 0


def command_stress(args, problems):
    if not args.problem or len(args.problem) != 1 or not args.solver:
        sys.exit("stress needs one --problem and a --solver")
    problem = problems[args.problem[0]]
    seed = args.seed if args.seed is not None else int(time.time())
    work = os.path.abspath(args.work_dir or os.path.join(ROOT, "build", "judge", "work", "stress"))
    return stress.stress(problem, args.solver, bin_dirs(args), work, seed, args.count, args.guard, sys.stdout)


def main(argv):
    args = parse(argv)
    try:
        problems = plans.load_problems(HERE, args.config)
    except (OSError, ValueError, KeyError, plans.PlanError) as e:
        sys.exit(f"judge/run.py: {e}")
    command = {"run": command_run, "matrix": command_matrix, "stress": command_stress}[args.command]
    return command(args, problems)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
