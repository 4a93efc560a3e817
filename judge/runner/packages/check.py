"""Checks contest packages of both versions of the open problem package
format from their own files alone, as a contest system would take them:
the package's name, the format's type of every value of problem.yaml,
the inputs rebuilt by the package's own generators and the answers by its
solution (regeneration.py), the statement compiled with LuaLaTeX inside the
problem-set class a system wraps it in (statements/typeset.py), the input
validators' verdict on every case (and on corrupted copies), every answer
through the output validator, for 2025-09 the validation data, and every
submission judged under the limits the package sets:

- legacy: test by test up to the first failure (samples first, then secret
  tests in name order); the verdict must be the folder's; the time limit is
  the slowest accepted run x time_multiplier rounded up, compared with
  .timelimit (a warning when they differ);
- 2025-09: the output validator accepts every sample answer with the case
  of its letters swapped and with its whitespace changed, as the
  preparation tools try, unless data/valid_output/test_group.yaml declares
  it case_sensitive or space_change_sensitive; every submission on every
  case; the verdicts must lie in the permitted sets and
  show the required ones of submissions.yaml (or the folder's own rule);
  the time limit must be at least ac_to_time_limit x the slowest accepted
  run, and a required time limit must hold at time_limit_to_tle x the
  limit (a warning otherwise).

Exit status 1 when anything does not hold. Programs run through the
kit's launcher (kit_run), as in the verdict runs."""

import math
import os
import shutil
import sys
import tempfile
import time
import zipfile

from . import regeneration as package_regeneration
from ..arguments import positive_int
from ..launch import pool
from ..launch.programs import LAUNCHER, find_program
from ..paths import BUILD
from ..statements import typeset as statement
from .judging import CORRUPTIONS, compile_program, judge_output, run_case, run_tool
from .reading import ACCEPT, LEGACY, LEGACY_FOLDERS, NAME, PACKAGE_NAME, REJECT, Package, PackageError, \
    parse_yaml

LAUNCHER_DIRS = [os.path.join(BUILD, "judge", "bin")]


def add_arguments(parser):
    parser.add_argument("packages", nargs="+", help="a problem folder or zip, or a folder holding them "
                                                    "(also OUT/legacy and OUT/2025-09 of an export)")
    parser.add_argument("--jobs", type=positive_int, default=2, help="programs run at once")
    parser.add_argument("--cache-dir", help="keep compiled programs here between checks")
    parser.add_argument("--bin-dir", action="append", default=[],
                        help="where the kit's launcher kit_run is (default build/judge/bin)")
    parser.add_argument("--lenient-time-limits", action="store_true",
                        help="a submission whose required time limit shows on no case passes "
                             "(packages of small tests that cannot show a time limit)")


def parallel(jobs, tasks):
    return pool.run_all(jobs, tasks, lambda task: task())


def _compiled_or_fault(source, cache_dir, scratch):
    """(binary, None), or (None, why it does not compile)."""
    try:
        return compile_program(source, cache_dir, scratch), None
    except PackageError as e:
        return None, str(e)


def text_file_faults(package):
    """Case names the format allows; case files that end with a line feed
    and hold no carriage return."""
    faults = []
    for name, base in package.tests:
        if not NAME.match(os.path.basename(base)):
            faults.append(f"{name}: the name is not allowed")
        for suffix in (".in", ".ans", ".desc"):
            if not os.path.exists(base + suffix):
                continue
            with open(base + suffix, "rb") as f:
                data = f.read()
            if b"\r" in data or (data and not data.endswith(b"\n")):
                faults.append(f"{name}{suffix}: a carriage return or no final line feed")
    return faults


def duplicate_inputs(package):
    """Faults for an input that appears twice (a sample also among the
    secret cases)."""
    seen, faults = {}, []
    for name, base in package.tests:
        with open(base + ".in", "rb") as f:
            data = f.read()
        if data in seen:
            faults.append(f"{name}.in is the same input as {seen[data]}.in")
        seen.setdefault(data, name)
    return faults


def check_statement(package, shown_limit, scratch, say):
    bodies = package.statements()
    if not bodies:
        return [f"no {package.statement_folder}/problem.<lang>.tex"]
    samples = [(base + ".in", base + ".ans") for name, base in package.tests if name.startswith("sample/")]
    faults = []
    for body in bodies:
        shown = f"{package.statement_folder}/{os.path.basename(body)}"
        work = tempfile.mkdtemp(dir=scratch)
        document = statement.write_document(work, body, package.name, shown_limit, package.memory_mb, samples)
        try:
            _, overfull = statement.compile_pdf(document)
        except statement.StatementError as e:
            faults.append(f"{shown} {e} (wrapped as a contest system shows it)")
            continue
        say(f"  statement {shown} compiles as a contest system wraps it")
        for line in overfull:
            say(f"  warning: {shown}: {line}")
    return faults


def validate_cases(package, programs, validators, scratch, jobs, say):
    """Every validator on every case: faults naming each rejected input;
    returns (faults, the names of the rejected cases)."""
    faults, rejected = [], set()
    for validator in validators:
        shown = os.path.basename(validator)
        binary = programs[validator]
        statuses = parallel(jobs, [lambda b=b: run_tool(programs["launcher"], [binary], b + ".in", scratch)
                                   for _, b in package.tests])
        for (name, _), status in zip(package.tests, statuses):
            if status != ACCEPT:
                rejected.add(name)
                faults.append(f"input validator {shown} rejects the input {name}.in (status {status})")
        with open(package.tests[-1][1] + ".in", "rb") as f:
            original = f.read()
        for what, corrupt in CORRUPTIONS:
            path = os.path.join(scratch, "corrupt.in")
            with open(path, "wb") as f:
                f.write(corrupt(original))
            status = run_tool(programs["launcher"], [binary], path, scratch)
            if status != REJECT:
                faults.append(f"input validator {shown} gives status {status} on a corrupted case ({what}), "
                              f"not {REJECT}")
    valid = len(package.tests) - len(rejected)
    say(f"  {valid} of {len(package.tests)} cases valid" + (f"; rejected: {', '.join(sorted(rejected))}"
                                                             if rejected else "")
        + f"; {len(CORRUPTIONS)} corrupted copies tried")
    return faults, rejected


def check_validation_data(package, programs, validators, scratch, say):
    """2025-09: every invalid input rejected by some input validator; every
    invalid output rejected and every valid output accepted."""
    faults = []
    for stem, base in package.invalid_inputs:
        statuses = [run_tool(programs["launcher"], [programs[v]], base + ".in", scratch) for v in validators]
        if ACCEPT in statuses and all(s == ACCEPT for s in statuses):
            faults.append(f"invalid_input/{stem}.in is accepted by every input validator")
        elif any(s not in (ACCEPT, REJECT) for s in statuses):
            faults.append(f"invalid_input/{stem}.in: an input validator ends with status "
                          f"{[s for s in statuses if s not in (ACCEPT, REJECT)][0]}, not {ACCEPT} or {REJECT}")
    for name, base, accepted in package.output_cases:
        try:
            verdict, message = judge_output(package, programs, base, base + ".out", scratch)
        except PackageError as e:
            faults.append(f"{name}: {e}")
            continue
        if verdict != accepted:
            faults.append(f"{name}.out is {'rejected' if not verdict else 'accepted'} by the output validator"
                          f"{': ' + message if message else ''}")
    say(f"  validation data: {len(package.invalid_inputs)} invalid inputs, "
        f"{sum(not a for _, _, a in package.output_cases)} invalid and "
        f"{sum(a for _, _, a in package.output_cases)} valid outputs checked")
    return faults


def declared_sensitivity(package):
    """The words of output_validator_args in data/valid_output/test_group.yaml
    (case_sensitive, space_change_sensitive) that spare the output validator
    the tools' variants of the sample answers."""
    path = os.path.join(package.folder, "data", "valid_output", "test_group.yaml")
    if not os.path.isfile(path):
        return set()
    with open(path, encoding="utf-8") as f:
        declared = parse_yaml(f.read(), "test_group.yaml").get("output_validator_args", [])
    return set(declared if isinstance(declared, list) else str(declared).split())


def answer_variants(package):
    """(what, sample, output) the preparation tools feed a 2025-09 output
    validator as valid output: every sample answer with the case of its
    letters swapped and with its whitespace changed, each unless the
    valid-output group declares the validator sensitive to it."""
    declared = declared_sensitivity(package)
    variants = []
    if "case_sensitive" not in declared:
        variants.append(("the case of its letters swapped", lambda data: data.swapcase()))
    if "space_change_sensitive" not in declared:
        variants.append(("its whitespace changed", lambda data: b"  ".join(data.split()) + b" \n"))
    found = []
    for name, base in package.tests:
        if name.startswith("sample/"):
            with open(base + ".ans", "rb") as f:
                answer = f.read()
            found += [(what, name, base, change(answer)) for what, change in variants]
    return found


def check_answer_variants(package, programs, scratch, say):
    """2025-09 with an output validator: it accepts every answer variant."""
    faults = []
    variants = answer_variants(package)
    for what, name, base, output in variants:
        path = os.path.join(scratch, "variant.out")
        with open(path, "wb") as f:
            f.write(output)
        try:
            accepted, message = judge_output(package, programs, base, path, scratch)
        except PackageError as e:
            faults.append(f"{name}.ans with {what}: {e}")
            continue
        if not accepted:
            faults.append(f"the output validator rejects {name}.ans with {what}{f' ({message})' if message else ''}; "
                          "accept it, or "
                          "declare the validator so in data/valid_output/test_group.yaml (output_validator_args)")
    say(f"  {len(variants) - len(faults)} of {len(variants)} sample answers with swapped case or changed "
        "whitespace accepted")
    return faults


def judge_legacy(package, programs, submissions, cases, settings, scratch, say):
    """Legacy: each submission up to its first failure, against its folder."""
    faults = []

    def first_failure(binary, limit):
        slowest = 0.0
        for name, base in cases:
            run = run_case(package, programs, binary, base, limit, limit, scratch)
            if run.verdict != "AC":
                return run.verdict, name, slowest, run.message
            slowest = max(slowest, run.cpu)
        return "AC", None, slowest, ""

    accepted = [s for s in submissions if s[0] == "accepted"]
    firsts = parallel(settings.jobs, [lambda s=s: first_failure(programs[s[2]], None) for s in accepted])
    slowest = max(r[2] for r in firsts)
    limit = max(1, math.ceil(slowest * package.multiplier - 1e-9))
    say(f"  time limit {limit}s = slowest accepted {slowest:.2f}s x {package.multiplier:g} rounded up; "
        f"memory {package.memory_mb} MB")
    if package.timelimit_file is not None and package.timelimit_file != limit:
        say(f"  warning: .timelimit says {package.timelimit_file:g}s, the accepted runs give {limit}s")
    verdicts = parallel(settings.jobs, [lambda s=s: first_failure(programs[s[2]], limit) for s in submissions])
    for (where, entry, path), (verdict, test, _, message) in zip(submissions, verdicts):
        want = LEGACY_FOLDERS[where]
        met = verdict == want
        note = ""
        if not met and where == "time_limit_exceeded" and verdict == "AC" and settings.lenient_time_limits:
            met, note = True, " (no case here is large enough to show it)"
        if met and where == "time_limit_exceeded" and verdict == "TLE":
            wide = first_failure(programs[path], limit * package.margin)
            if wide[0] != "TLE":
                note = f" (warning: {wide[0]} at {limit * package.margin:g}s: sensitive to the time limit)"
        shown = verdict + (f" on {test}: {message}" if test else "")
        say(f"  {where}/{entry}: {shown}{note}" + ("" if met else f"  EXPECTED {want}"))
        if not met:
            faults.append(f"{where}/{entry}: {verdict} on {test}, expected {want}")
    return faults


def judge_modern(package, programs, submissions, cases, settings, scratch, say):
    """2025-09: every submission on every case, against its rules."""
    faults = []
    accepted = [s for s in submissions if s[0] == "accepted"]
    limit = package.time_limit
    if limit is None:
        runs = parallel(settings.jobs, [lambda s=s, b=b: run_case(package, programs, programs[s[2]], b, None, None,
                                                                  scratch) for s in accepted for _, b in cases])
        slowest = max(r.cpu for r in runs)
        limit = math.ceil(slowest * package.ac_to_limit / package.resolution - 1e-9) * package.resolution
    stop = limit * package.limit_to_tle
    say(f"  time limit {limit:g}s (runs stopped at {stop:g}s = x {package.limit_to_tle:g}); "
        f"memory {package.memory_mb} MB, output {package.output_mb:g} MB")
    tasks = [lambda s=s, b=b: run_case(package, programs, programs[s[2]], b, limit, stop, scratch)
             for s in submissions for _, b in cases]
    results = iter(parallel(settings.jobs, tasks))
    slowest_accepted = 0.0
    for where, entry, _ in submissions:
        runs = [next(results) for _ in cases]
        verdicts = {r.verdict for r in runs}
        if where == "accepted":
            slowest_accepted = max([slowest_accepted] + [r.cpu for r in runs])
        problems = []
        for permitted, required in package.rules(where, entry):
            for (name, _), run in zip(cases, runs):
                if run.verdict not in permitted:
                    problems.append(f"{run.verdict} on {name} ({run.message}), permitted {', '.join(permitted)}")
                    break
            if required and not verdicts & set(required):
                if required == ["TLE"] and settings.lenient_time_limits:
                    continue
                problems.append(f"none of {', '.join(required)} on any case")
            elif required == ["TLE"] and not any(r.stopped or r.cpu > stop for r in runs):
                # The required time limit shows only between the limit and
                # the wider stop: a slower machine may turn it around.
                say(f"  warning: {where}/{entry}: no time limit beyond {stop:g}s "
                    f"(x {package.limit_to_tle:g}): sensitive to the time limit")
        counts = ", ".join(f"{v} {sum(r.verdict == v for r in runs)}" for v in ("AC", "WA", "TLE", "RTE")
                           if any(r.verdict == v for r in runs))
        say(f"  {where}/{entry}: {counts}" + ("" if not problems else "  NOT AS LISTED: " + "; ".join(problems)))
        faults += [f"{where}/{entry}: {p}" for p in problems]
    if slowest_accepted * package.ac_to_limit > limit + 1e-9:
        faults.append(f"the time limit {limit:g}s is below {package.ac_to_limit:g} x the slowest accepted run "
                      f"{slowest_accepted:.2f}s")
    return faults


def check_package(package, settings, launcher, scratch, say):
    """Returns the list of faults found."""
    faults = list(package.type_faults)
    if not PACKAGE_NAME.match(package.name):
        faults.append(f"the package name {package.name!r} is not lower-case letters and digits only")
    shown_limit = package.timelimit_file if package.version == LEGACY else package.time_limit
    faults += check_statement(package, shown_limit, scratch, say)
    validators = package.input_validators()
    if not validators:
        raise PackageError("no input_validators/")
    submissions = package.submissions()
    if not any(where == "accepted" for where, _, _ in submissions):
        raise PackageError("no submission in submissions/accepted")
    sources = validators + package.output_validators + [path for _, _, path in submissions]
    # Every program that does not compile is a fault of its own; the rest
    # are checked, as far as the validators allow.
    compiled = parallel(settings.jobs, [lambda s=s: _compiled_or_fault(s, settings.cache_dir, scratch)
                                        for s in sources])
    programs = {s: binary for s, (binary, _) in zip(sources, compiled) if binary}
    faults += [fault for _, fault in compiled if fault]
    say(f"  {len(programs)} of {len(sources)} programs compile")
    if any(v not in programs for v in validators + package.output_validators):
        return faults   # nothing can be validated or judged without them
    submissions = [s for s in submissions if s[2] in programs]
    programs["launcher"] = launcher
    programs["output_validator"] = programs[package.output_validators[0]] if package.output_validators else None

    validation_faults, rejected = validate_cases(package, programs, validators, scratch, settings.jobs, say)
    faults += validation_faults + text_file_faults(package) + duplicate_inputs(package)
    cases = [(name, base) for name, base in package.tests if name not in rejected]
    answer_faults = []
    for name, base in cases:
        accepted, message = judge_output(package, programs, base, base + ".ans", scratch)
        if not accepted:
            answer_faults.append(f"the output validator rejects {name}.ans: {message}")
    say(f"  {len(cases) - len(answer_faults)} of {len(cases)} answers pass the output validator")
    faults += answer_faults
    faults += package_regeneration.check_generators(package, programs, scratch, settings, say)
    if package.version == LEGACY:
        faults += judge_legacy(package, programs, submissions, cases, settings, scratch, say)
    else:
        faults += check_validation_data(package, programs, validators, scratch, say)
        if package.custom:
            faults += check_answer_variants(package, programs, scratch, say)
        faults += judge_modern(package, programs, submissions, cases, settings, scratch, say)
    return faults


def package_folders(paths, scratch):
    """(folder, shown name, package name) of every package the paths hold."""
    found = []
    for path in paths:
        if os.path.isfile(path) and path.endswith(".zip"):
            name = os.path.splitext(os.path.basename(path))[0]
            target = os.path.join(tempfile.mkdtemp(dir=scratch), name)
            with zipfile.ZipFile(path) as z:
                z.extractall(target)
            found.append((target, path, name))
        elif os.path.isfile(os.path.join(path, "problem.yaml")):
            found.append((path, path, None))
        elif os.path.isdir(path):
            inner = sorted(os.path.join(path, d) for d in os.listdir(path)
                           if os.path.isfile(os.path.join(path, d, "problem.yaml")))
            inner += sorted(os.path.join(path, d, p) for d in os.listdir(path)
                            if not d.startswith(".") and os.path.isdir(os.path.join(path, d))
                            and not os.path.isfile(os.path.join(path, d, "problem.yaml"))
                            for p in os.listdir(os.path.join(path, d))
                            if os.path.isfile(os.path.join(path, d, p, "problem.yaml")))
            if not inner:
                raise PackageError(f"{path} holds no package (no problem.yaml)")
            found += [(folder, folder, None) for folder in inner]
        else:
            raise PackageError(f"{path} is not a package folder or zip")
    return found


def main(args, stream=sys.stdout):
    """0: every package holds; 1: a package has faults; 2: the check
    cannot run (a path that does not exist, a missing tool)."""
    missing = [path for path in args.packages if not os.path.exists(path)]
    if missing:
        print(f"check-package: no such file or folder: {', '.join(missing)}", file=sys.stderr)
        return 2
    for tool in ("lualatex", "g++"):
        if shutil.which(tool) is None:
            print(f"check-package: {tool} is not installed", file=sys.stderr)
            return 2
    launcher = find_program(LAUNCHER, [os.path.abspath(d) for d in args.bin_dir] + LAUNCHER_DIRS)
    if launcher is None:
        print(f"check-package: the kit's launcher {LAUNCHER} is not built (build/judge/bin)", file=sys.stderr)
        return 2
    if args.cache_dir:
        os.makedirs(args.cache_dir, exist_ok=True)
    args.jobs = max(1, args.jobs)

    def say(text):
        print(text, file=stream, flush=True)

    started = time.monotonic()
    failed = []
    with tempfile.TemporaryDirectory(prefix="check-package-") as scratch:
        try:
            folders = package_folders(args.packages, scratch)
        except (PackageError, OSError, zipfile.BadZipFile) as e:
            print(f"check-package: {e}", file=sys.stderr)
            return 1
        for folder, shown, name in folders:
            work = tempfile.mkdtemp(dir=scratch)
            headed = False
            try:
                package = Package(folder, name)
                say(f"== {shown} ({package.version})")
                headed = True
                faults = check_package(package, args, launcher, work, say)
            except (PackageError, OSError, ValueError) as e:
                if not headed:
                    say(f"== {shown}")
                faults = [str(e)]
            # Paths inside the package are shown from its root, never from
            # the scratch folder a zip was unpacked into.
            inside = os.path.abspath(folder) + os.sep
            for fault in faults:
                say(f"  FAULT {fault.replace(inside, '')}")
            if faults:
                failed.append(os.path.basename(shown))
            shutil.rmtree(work, ignore_errors=True)
    say(f"{'packages hold' if not failed else 'PACKAGES FAIL: ' + ', '.join(failed)} "
        f"({time.monotonic() - started:.0f}s)")
    return 1 if failed else 0
