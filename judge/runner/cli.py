"""The runner's command line: parses the arguments, runs the command and
turns the kit's own faults (unknown problem, unreadable file, rejected plan
line, ...) into one line on standard error and exit status 2."""

import datetime
import difflib
import json
import os
import sys
import time

from . import bounds, calibrate, html_report, new_problem, pages, plans, report, result_cache, stress, work_folder
from .launch import cgroups, process, sandbox
from .packages import check as package_check, export
from .statements import command as statement_command
from .mutants import engine as mutants_engine, front_end, report as mutants_report, source as mutants_source
from .arguments import Formatter, Parser, positive_int
from .expectations import is_valid
from .judging import run_problems
from .launch.programs import LAUNCHER, find_program
from .stored_limit import LimitsError, shown_path
from .margins import run_warnings
from .matrix import format_kill_matrix
from .progress import Progress
from .records import Settings, Solver
from .solution import SolutionError, compile_command_of, prepare, solution_files
from .work_lock import WorkFolderBusy, holding

from .paths import BUILD, CONFIG, ROOT

DEFAULT_PAGE = os.path.join(BUILD, "judge", "report.html")
DEFAULT_MUTANTS = os.path.join(BUILD, "judge", "mutants.json")
# Mutants per problem by default: about five minutes of a problem on two cores.
DEFAULT_BUDGET = 60
# Seconds after which a program is stopped when no time limits apply.
DEFAULT_GUARD = 60.0
DEFAULT_BIN_DIRS = [os.path.join(BUILD, "bin"), os.path.join(BUILD, "judge", "bin")]
DEFAULT_CONFIG = CONFIG
COMMAND_NAMES = ("run", "calibrate", "matrix", "stress", "export", "check-package", "mutants", "statement",
                 "new-problem")
BUILD_COMMAND = "cmake -S . -B build && cmake --build build -j2"

COMMANDS = """commands:
  run        the verdict run (the default): build the tests of every problem
             from its plan, validate them, run every solver under the limits,
             print the verdict table and write the report page (repeated work
             is taken from the cache); exit 1 when an expectation is not met
             (or, with --strict, on a warning), 2 when the kit itself fails
  calibrate  measure the reference's CPU time on every test and store each
             problem's time limit in judge/<problem>/time_limit.txt
  matrix     kill matrix and minimal test set from a saved results file
  stress     random small tests until a solver fails
  export     the verdict run (from its cache), then each problem whose
             expectations are met as a contest package folder and zip, in
             both versions of the format (build/packages/<version>/)
  check-package
             judge exported packages from their own files, as a contest
             system would
  statement  each statement as a contest system shows it (header with the
             limits, samples appended), as a PDF in build/statements/
  mutants    mutation analysis: small wrong versions of each reference,
             judged on the plan; lists the survivors with a test that kills
             each, and the plan's mutation score
  new-problem NAME
             a new problem from the skeleton (judge/skeleton/): folders,
             validator, generator, plan, reference, statement, registration;
             it builds, runs, exports and checks before any edit

  python3 judge/run.py --problem P --solution FILE... [--expect EXPECTATION]
             judges new .cpp, .py or executable files (or every file of a
             folder) in one command
  python3 judge/run.py stress --problem P --solution FILE [--against FILE|SOLVER]
             compares two solutions on random small tests
{problems}

Run `python3 judge/run.py COMMAND --help` for the options of a command."""


# The exit status of a run ended by Ctrl-C, as a shell reports SIGINT.
INTERRUPTED = 130


class KitError(Exception):
    """A fault of the kit's input: reported as one line, exit status 2."""


def problem_names(config=DEFAULT_CONFIG):
    """The problems of the default configuration, for the help; empty when
    it cannot be read (the run then reports that in its own words)."""
    try:
        with open(config) as f:
            return list(json.load(f)["problems"])
    except (OSError, ValueError, KeyError, TypeError):
        return []


def common_options(parser):
    parser.add_argument("--config", default=DEFAULT_CONFIG, metavar="FILE",
                        help="the kit's configuration: problems, programs, limit rules, compile command")
    parser.add_argument("--bin-dir", action="append", default=[], metavar="DIR",
                        help="look for programs here first (repeatable); then in build/bin and build/judge/bin")
    parser.add_argument("--work-dir", metavar="DIR",
                        help="where tests and outputs go (default: a folder under build/judge/work)")
    names = problem_names()
    parser.add_argument("--problem", action="append", metavar="P",
                        help="only this problem (repeatable; default: all)" +
                             (f": {', '.join(names)}" if names else ""))
    parser.add_argument("--progress", action="store_true",
                        help="show progress on standard error even when it is not a terminal")
    parser.add_argument("--no-sandbox", action="store_true",
                        help="run solutions with the limits only, outside the bubblewrap sandbox")
    parser.add_argument("--no-cgroups", action="store_true",
                        help="take the limits' figures by sampling /proc even where control groups can be made")


def build_parser():
    parser = Parser(prog="judge/run.py", description="The verdict runner of the judging kit.",
                    formatter_class=Formatter)
    commands = parser.add_subparsers(dest="command", metavar="COMMAND")

    def command(name, **kwargs):
        return commands.add_parser(name, prog=f"judge/run.py {name}", formatter_class=Formatter, **kwargs)
    run = command("run", help="the verdict run (default)")
    common_options(run)
    run.add_argument("--solver", help="only this solver of the problems' expected.txt")
    run.add_argument("--solution", metavar="FILE", nargs="+", action="extend",
                     help="judge these .cpp, .py or executable files, or every such file of a folder, each "
                          "one solution (needs one --problem)")
    run.add_argument("--expect", metavar="EXPECTATION",
                     help="what --solution must show (accepted, wrong-answer, time-limit, run-time-error+...); "
                          "without it the solution is reported, not judged")
    run.add_argument("--profile", choices=["full", "quick"], default="full",
                     help="quick: only the tests marked quick, and no time limits")
    run.add_argument("--jobs", type=positive_int, default=os.cpu_count() or 1, help="programs run at once")
    run.add_argument("--recalibrate-limits", action="store_true",
                     help="set the time limit from the reference's times in this run, not the stored limits")
    run.add_argument("--strict", action="store_true", help="warnings fail the run")
    run.add_argument("--no-time-limits", action="store_true", help="judge no time limits (only a long guard)")
    run.add_argument("--no-memory-limits", action="store_true",
                     help="judge no memory limits (sanitizer builds reserve huge address space)")
    run.add_argument("--guard", type=float, default=DEFAULT_GUARD,
                     help="seconds after which a program is stopped when no time limits apply")
    run.add_argument("--results", help="write per-test results and the run's context here (.json or .csv)")
    run.add_argument("--kill-matrix", action="store_true", help="also print the kill matrix and a minimal test set")
    run.add_argument("-v", "--verbose", action="store_true",
                     help="list every failing test under every row (default: the first failure of each verdict "
                          "under the rows not met and the solutions' rows)")
    run.add_argument("--allow-missing", action="store_true", help="solvers that are not built do not fail the run")
    run.add_argument("--html", metavar="FILE",
                     help="write the report page here (default: build/judge/report.html, or report.html in "
                          "--work-dir, for a full run of everything; report-<what it holds>.html beside it for "
                          "a run restricted by --problem, --solver, --solution or the quick profile)")
    run.add_argument("--fresh", action="store_true", help="redo every test and verdict (the cache is refreshed)")
    cal = command("calibrate", help="store each problem's time limit from the reference's times",
                  description=calibrate.IDLE_NOTE + ".")
    common_options(cal)
    cal.add_argument("--runs", type=positive_int, default=5, help="runs of the reference per test (the median counts)")
    cal.add_argument("--jobs", type=positive_int, default=1, help="programs run at once (1: least disturbed figures)")
    cal.add_argument("--guard", type=float, default=120.0, help="seconds after which a reference run is stopped")
    matrix = command("matrix", help="kill matrix and minimal test set from saved results")
    common_options(matrix)
    matrix.add_argument("--results", required=True, help="a results file written by --results")
    st = command("stress", help="random small tests until a solver fails")
    common_options(st)
    tried = st.add_mutually_exclusive_group(required=True)
    tried.add_argument("--solver", help="the solver to try, one of the problem's expected.txt")
    tried.add_argument("--solution", metavar="FILE", help="the .cpp, .py or executable to try")
    st.add_argument("--against", metavar="FILE|SOLVER",
                    help="whose answers the tried one must match: a file as for --solution, or a solver of the "
                         "problem (default: the problem's reference)")
    st.add_argument("--seed", type=int, default=None, help="the random source (default: from the clock, printed)")
    st.add_argument("--count", type=positive_int, default=1000, help="tests to try")
    st.add_argument("--guard", type=float, default=10.0, help="seconds before a run counts as a time limit")
    ex = command("export", help="every problem as a contest package (folder and zip)")
    common_options(ex)
    ex.add_argument("--profile", choices=["full", "quick"], default="full", help="the tests to export")
    ex.add_argument("--out", metavar="DIR", default=os.path.join(BUILD, "packages"),
                    help="the packages go to DIR/<version>/<name>/ and DIR/<version>/<name>.zip")
    ex.add_argument("--format", choices=export.FORMATS, default="all",
                    help="the package format's version: legacy, 2025-09 or all (both)")
    ex.add_argument("--build-dir", metavar="DIR", default=BUILD,
                    help="where compile_commands.json is")
    ex.add_argument("--jobs", type=positive_int, default=os.cpu_count() or 1, help="programs run at once")
    package_check.add_arguments(command("check-package", help="judge packages from their files alone"))
    new = command("new-problem", help="a new problem from the skeleton")
    new.add_argument("--config", default=DEFAULT_CONFIG, metavar="FILE",
                     help="the kit's configuration, which gets the problem's entry")
    new_problem.add_arguments(new)
    sm = command("statement", help="each statement as a contest system shows it, as a PDF")
    common_options(sm)
    sm.add_argument("--out", metavar="DIR", default=os.path.join(BUILD, "statements"),
                    help="where the PDFs (and pages) go")
    sm.add_argument("--html", action="store_true", help="also write each statement as an HTML page")
    mu = command("mutants", help="mutants of each reference judged on the plan")
    common_options(mu)
    mu.add_argument("--budget", type=positive_int, default=DEFAULT_BUDGET,
                    help="mutants per problem, sampled among all possible ones")
    mu.add_argument("--seed", type=int, default=1, help="the sample and the stress tests")
    mu.add_argument("--stress-count", type=positive_int, default=300,
                    help="stress tests a survivor of the plan must pass to count as equivalent-suspect")
    mu.add_argument("--jobs", type=positive_int, default=os.cpu_count() or 1,
                    help="compilations and programs run at once")
    mu.add_argument("--build-dir", default=BUILD,
                    help="where compile_commands.json is (the reference's sources)")
    mu.add_argument("--results", default=DEFAULT_MUTANTS,
                    help="the results file; each problem's entry is replaced, the others kept")
    mu.add_argument("--html", metavar="FILE", default=DEFAULT_PAGE,
                    help="the verdict run's report page that gets a mutants section, if it exists")
    names = problem_names()
    listed = f"\nproblems: {', '.join(names)}" if names else ""
    parser.epilog = COMMANDS.format(problems=listed) + "\n\noptions of run, the default command:\n" + \
        run.format_help().split("options:", 1)[-1].lstrip("\n")
    return parser


def parse(argv):
    """The parsed arguments; a first word that is no option and no command
    is a mistyped command: KitError naming the nearest one."""
    if argv and not argv[0].startswith("-") and argv[0] not in COMMAND_NAMES:
        nearest = difflib.get_close_matches(argv[0], COMMAND_NAMES, n=1, cutoff=0.5)
        hint = f"; did you mean {nearest[0]}?" if nearest else f" (commands: {', '.join(COMMAND_NAMES)})"
        raise KitError(f"unknown command {argv[0]!r}{hint}")
    if not argv or argv[0] not in COMMAND_NAMES + ("-h", "--help"):
        argv = ["run"] + list(argv)
    return build_parser().parse_args(argv)


def use_sandbox(args):
    """Whether untrusted programs run in the sandbox (one line when it
    cannot be made here)."""
    sandbox.want(not args.no_sandbox)
    cgroups.want(not args.no_cgroups)
    return sandbox.default()


def require_built(args):
    """Every command that runs the set's programs needs the build: without
    even the launcher, one line says how to build instead of a fault per
    missing program."""
    if find_program(LAUNCHER, bin_dirs(args)) is None:
        raise KitError(f"the programs are not built: run `{BUILD_COMMAND}` first "
                       f"(looked in {', '.join(bin_dirs(args))})")


def bin_dirs(args):
    return [os.path.abspath(d) for d in args.bin_dir] + DEFAULT_BIN_DIRS


def selected(args, problems, solver=None):
    """The chosen problems; one that is chosen but does not load is the
    run's fault (the others' runs need none of its files)."""
    known = getattr(problems, "names", list(problems))
    names = args.problem or known
    unknown = [n for n in names if n not in known]
    if unknown:
        raise KitError(f"unknown problem {', '.join(unknown)}; known: {', '.join(known)}")
    for name in names:
        if name in getattr(problems, "faults", {}):
            raise problems.faults[name]
    chosen = [problems[n] for n in names]
    if solver:
        chosen = [p for p in chosen if solver in p.solvers()]
        if not chosen:
            raise KitError(f"unknown solver {solver}: no selected problem lists it in its expected.txt")
    return chosen


def _solutions(args, work):
    """The Solvers of --solution: every file named, every usable file of a
    named folder."""
    if args.expect and not args.solution:
        raise KitError("--expect goes with --solution")
    if not args.solution:
        return []
    if not args.problem or len(args.problem) != 1 or args.solver:
        raise KitError("--solution needs exactly one --problem and no --solver")
    if args.expect and not is_valid(args.expect):
        raise KitError(f"--expect {args.expect}: not an expectation (accepted, wrong-answer, time-limit, "
                       "run-time-error, rejected, joined by '+', optional ones marked '?')")
    files = solution_files(args.solution)
    names = [os.path.basename(f) for f in files]
    twice = sorted({n for n in names if names.count(n) > 1})
    if twice:
        raise KitError(f"two solutions named {', '.join(twice)}: each needs its own file name")
    command = compile_command_of(args.config)
    return [prepare(f, args.expect, command, os.path.join(work, "solutions")) for f in files]


def _verdict(faults, passed, failed, reported_only):
    if faults:
        return "KIT FAULTS (the ERROR lines above)"
    if not passed:
        return "EXPECTATIONS NOT MET"
    if failed:
        return "WARNINGS (--strict)"
    if reported_only:
        return "rows reported, no expectations to meet (--expect judges them)"
    return "all expectations met"


def command_run(args, problems):
    require_built(args)
    work = os.path.abspath(args.work_dir or work_folder.default_work_dir(ROOT, args.profile))
    quick = args.profile == "quick"
    chosen = selected(args, problems, args.solver)
    with holding(work):
        return _run_locked(args, problems, chosen, work, quick)


def _run_locked(args, problems, chosen, work, quick):
    solutions = _solutions(args, work)
    started = time.monotonic()
    # Kept with the work folder, so each profile has its own.
    cache = result_cache.ResultCache(work_folder.cache_folder(work), reuse=not args.fresh)
    settings = Settings(bin_dirs=bin_dirs(args), work_dir=work, jobs=args.jobs, quick=quick,
                        time_limits=not (quick or args.no_time_limits), memory_limits=not args.no_memory_limits,
                        guard_seconds=args.guard, solver=args.solver, solutions=solutions,
                        recalibrate=args.recalibrate_limits, cache=cache, sandbox=use_sandbox(args))
    runs = run_problems(chosen, settings, Progress(force=args.progress))
    if not args.solver and not solutions:
        # A run of every solver used all that is still wanted; one solver's
        # or a solution's run leaves the others' entries alone.
        cache.prune([run.problem.name for run in runs if not run.errors])
    passed, faults, warned = True, False, False
    for run in runs:
        run.warnings += run_warnings(run) + bounds.declaration_warnings(run)
        print(report.format_table(run, settings, args.verbose))
        for line in bounds.format_lines(run):
            print(line)
        passed = report.run_passed(run, settings, args.allow_missing) and passed
        faults = faults or bool(run.errors)
        warned = warned or bool(run.warnings)
    if args.results:
        report.write_results(args.results, runs, report.run_context(runs, settings, ROOT, args.profile))
    if args.kill_matrix:
        records = report.result_records(runs)
        for run in runs:
            expectations = [(row.solver, row.expected) for row in report.solver_rows(run, settings)
                            if row.met != "n/a"]
            print(format_kill_matrix(run.problem.name, expectations, records))
    failed = not passed or (args.strict and warned)
    reported_only = bool(solutions) and not args.expect
    verdict = _verdict(faults, passed, failed, reported_only)
    status = 2 if faults else 1 if failed else 0
    folder = work if args.work_dir else os.path.dirname(DEFAULT_PAGE)
    page = os.path.abspath(args.html or pages.page_path(folder, args.profile, args.problem or [], args.solver,
                                                        [s.name for s in solutions]))
    facts = {"date": datetime.datetime.now().strftime("%Y-%m-%d %H:%M:%S"), "profile": args.profile,
             "jobs": settings.jobs, "seconds": time.monotonic() - started, "passed": status == 0,
             "verdict": verdict, "cache": cache.summary(), "sandbox": sandbox.describe(settings.sandbox),
             "reported": reported_only}
    html_report.write(page, html_report.from_runs(runs, settings, facts, args.allow_missing))
    if page == DEFAULT_PAGE and os.path.exists(DEFAULT_MUTANTS):
        # The default page keeps the section of the last mutation analysis.
        mutants_report.attach(page, mutants_report.read_results(DEFAULT_MUTANTS))
    print(f"cache: {cache.summary()}")
    print(sandbox.describe(settings.sandbox))
    print(f"report: {shown_path(page)}")
    print(f"{verdict} ({args.profile} profile, {time.monotonic() - started:.0f}s, tests in {shown_path(work)})")
    return status


def command_calibrate(args, problems):
    require_built(args)
    work = os.path.abspath(args.work_dir or work_folder.default_work_dir(ROOT, "calibrate"))
    settings = Settings(bin_dirs=bin_dirs(args), work_dir=work, jobs=args.jobs, quick=False,
                        time_limits=False, memory_limits=False, guard_seconds=args.guard, sandbox=use_sandbox(args))
    with holding(work):
        return calibrate.calibrate(selected(args, problems), settings, args.runs, Progress(force=args.progress),
                                   sys.stdout)


def command_matrix(args, problems):
    records, expectations = report.read_results(args.results)
    present = list(dict.fromkeys(r["problem"] for r in records))
    names = args.problem or present
    for name in names:
        if name not in present:
            raise KitError(f"{args.results} holds no results of problem {name}")
        if name in expectations:
            listed = expectations[name]
        elif name in problems:
            listed = [(e.solver, e.kind) for e in problems[name].expected]
        else:
            raise KitError(f"unknown problem {name}")
        print(format_kill_matrix(name, listed, records))
    return 0


def _listed_solver(problem, name, args):
    """A Solver of the problem's expected.txt, by name, for stress."""
    if name not in problem.solvers():
        raise KitError(f"{name}: neither a file nor a solver of {problem.name} ({', '.join(problem.solvers())})")
    path = find_program(name, bin_dirs(args))
    if path is None:
        raise KitError(f"{name} is not built (looked in {', '.join(bin_dirs(args))})")
    return Solver(name, [path], None)


def _solution_file(path, args, work):
    return prepare(path, None, compile_command_of(args.config), os.path.join(work, "solutions"))


def command_stress(args, problems):
    require_built(args)
    if not args.problem or len(args.problem) != 1:
        raise KitError("stress needs one --problem")
    problem = selected(args, problems, args.solver)[0]
    seed = args.seed if args.seed is not None else int(time.time())
    work = os.path.abspath(args.work_dir or work_folder.default_work_dir(ROOT, "stress"))
    candidate = (_solution_file(args.solution, args, work) if args.solution
                 else _listed_solver(problem, args.solver, args))
    against = None
    if args.against:
        # A file when one of that name exists, else a solver of the problem.
        against = (_solution_file(args.against, args, work) if os.path.isfile(args.against)
                   else _listed_solver(problem, args.against, args))
        if against.name == candidate.name:
            raise KitError(f"--against names {candidate.name}, the solution tried itself")
    with holding(work):
        return stress.stress(problem, candidate, against, bin_dirs(args), work, seed, args.count, args.guard,
                             sys.stdout, use_sandbox(args))


def command_export(args, problems):
    require_built(args)
    quick = args.profile == "quick"
    # The verdict run's own work folder and cache: an export right after a
    # verdict run with nothing changed judges nothing again.
    work = os.path.abspath(args.work_dir or work_folder.default_work_dir(ROOT, args.profile))
    cache = result_cache.ResultCache(work_folder.cache_folder(work))
    settings = Settings(bin_dirs=bin_dirs(args), work_dir=work, jobs=args.jobs, quick=quick,
                        time_limits=not quick, memory_limits=True, guard_seconds=DEFAULT_GUARD, cache=cache,
                        sandbox=use_sandbox(args))
    chosen = selected(args, problems)
    out = os.path.abspath(args.out)
    versions = list(export.VERSIONS) if args.format == "all" else [args.format]
    try:
        export.prepare_output(out)
    except export.ExportError as e:
        raise KitError(e)
    started = time.monotonic()
    with holding(work):
        runs = run_problems(chosen, settings, Progress(force=args.progress))
        status = export.export(runs, settings, out, os.path.abspath(args.build_dir), versions, settings.jobs)
    print(f"cache: {cache.summary()}")
    print(f"{'exported' if status == 0 else 'NOT ALL EXPORTED'} ({args.profile} profile, "
          f"{time.monotonic() - started:.0f}s, packages in {shown_path(out)})")
    return 2 if any(run.errors for run in runs) else status


def command_statement(args, problems):
    require_built(args)
    out = os.path.abspath(args.out)
    settings = Settings(bin_dirs=bin_dirs(args), work_dir=os.path.join(out, "work"), jobs=1, quick=True,
                        time_limits=False, memory_limits=False, guard_seconds=DEFAULT_GUARD,
                        sandbox=use_sandbox(args))
    return statement_command.run(selected(args, problems), settings, out, args.html, sys.stdout)


def command_mutants(args, problems):
    require_built(args)
    command = compile_command_of(args.config)
    chosen = selected(args, problems)
    work_root = os.path.abspath(args.work_dir or work_folder.default_work_dir(ROOT, "mutants"))
    progress = Progress(force=args.progress)
    front_end.load()  # a missing front end is reported before any work
    for problem in chosen:
        with holding(os.path.join(work_root, problem.name)):
            engine = mutants_engine.Engine(problem, bin_dirs(args), os.path.abspath(args.build_dir),
                                           os.path.join(work_root, problem.name), command, args.jobs,
                                           args.stress_count, progress, use_sandbox(args))
            record = mutants_report.to_record(engine.run(args.budget, args.seed))
        sys.stdout.write(mutants_report.format_text(record))
        sys.stdout.flush()
        mutants_report.save(args.results, record)
    print(f"results: {shown_path(os.path.abspath(args.results))}")
    if mutants_report.attach(os.path.abspath(args.html), mutants_report.read_results(args.results)):
        print(f"report: {shown_path(os.path.abspath(args.html))} (mutants section)")
    return 0


def command_new_problem(args):
    """Needs no other problem to load: one being added by hand may not yet."""
    try:
        written = new_problem.create(args.config, args.name, args.package, args.title)
    except (new_problem.NewProblemError, ValueError, KeyError) as e:
        return _fault(e)
    except OSError as e:
        return _fault(f"{e.filename}: {e.strerror}")
    print(f"new problem {args.name}:")
    for path in written:
        print(f"  {path}")
    print(new_problem.next_steps(args.name))
    return 0


def main(argv):
    try:
        args = parse(argv)
    except KitError as e:
        return _fault(e)
    if args.command == "check-package":
        return package_check.main(args)
    if args.command == "new-problem":
        return command_new_problem(args)
    command = {"run": command_run, "calibrate": command_calibrate, "matrix": command_matrix,
               "stress": command_stress, "export": command_export, "mutants": command_mutants,
               "statement": command_statement}[args.command]
    try:
        problems = plans.load_problems(args.config)
    except plans.PlanError as e:
        return _fault(e)
    except OSError as e:
        return _fault(f"{e.filename}: {e.strerror}")
    except (ValueError, KeyError) as e:
        return _fault(f"{args.config}: not a configuration of the kit: {e}")
    try:
        return command(args, problems)
    except (KitError, plans.PlanError, LimitsError, report.ResultsError, SolutionError, front_end.FrontEndMissing,
            mutants_source.SourceError, mutants_engine.MutantsError, statement_command.StatementError, WorkFolderBusy,
            process.LaunchError, result_cache.ChangedFile) as e:
        return _fault(e)
    except OSError as e:
        return _fault(f"{e.filename}: {e.strerror}")
    except (KeyboardInterrupt, process.Interrupted):
        # Every program of the run ends; nothing it measured was kept.
        process.interrupt()
        print("judge/run.py: interrupted", file=sys.stderr)
        return INTERRUPTED


def _fault(message):
    print(f"judge/run.py: {message}", file=sys.stderr)
    return 2
