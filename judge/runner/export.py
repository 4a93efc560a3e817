"""Export of the kit's problems as contest packages in the open problem
package format (its legacy version): per problem a folder and a zip of it
with problem.yaml, the statement, sample and secret tests with the
reference's answers, the validator (and the equation's output validator)
and every solver as one source file, placed by its expected verdict.

The export runs the kit's verdict run first and exports only a problem whose
expectations are all met. Work happens in a temporary folder beside the
target, renamed into place when complete. Linear in the size of the tests,
plus the verdict run."""

import math
import os
import re
import shutil
import sys
import tempfile
import uuid
import zipfile

from . import report
from .expectations import AC, TL, FAILURES, parts
from .limits import path_of, shown_path

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import amalgamate  # noqa: E402

# Marks an output folder as made by this export, so that a later export
# may replace what is in it and nothing else.
MARKER = ".problem-packages"
# The fixed namespace of the problems' uuids: one problem name, one uuid.
UUID_NAMESPACE = uuid.uuid5(uuid.NAMESPACE_URL, "equation-repair-and-friends/problems")
SOURCE = "Equation repair and friends"
RIGHTS_OWNER = "The authors of Equation repair and friends"
LICENSE = "cc by-sa"
SAFETY_MARGIN = 2
VALIDATOR_DEFINE = "VALIDATOR_EXIT_CODES_PACKAGE"
# The equation's output validator: the kit's checking code in the package's
# calling convention.
FEEDBACK_CHECKER = "check_equation_feedback"
# A package's folder per failure kind; a wrong answer is decided by the
# output alone, so a mixed expectation goes to it first.
FOLDERS = [("wrong-answer", "wrong_answer"), ("time-limit", "time_limit_exceeded"), ("rejected", "run_time_error")]
NAME_PATTERN = re.compile(r"^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$")


class ExportError(Exception):
    pass


def kit_time_limit(run):
    """The kit's time limit of a problem in seconds: the calibrated one
    stored in judge/<problem>/time_limit.txt, so that a package's limit
    follows the committed figure, not a measurement under today's load."""
    if run.stored is None:
        raise ExportError(f"no stored time limit in {shown_path(path_of(run.problem))}; "
                          "run `python3 judge/run.py calibrate` first")
    return run.stored.time_limit


def contest_limits(kit_limit, slowest_accepted):
    """(whole seconds, time_multiplier): a contest system sets the limit to
    the slowest accepted submission x time_multiplier rounded up to a whole
    second (at least 1 s). The multiplier aims at the geometric middle of
    the second that holds the kit's limit, so that timing noise, which is
    relative, may go either way; below one second anything up to 1 s gives
    1 s, so it aims low there."""
    seconds = max(1, math.ceil(kit_limit - 1e-9))
    slowest = max(slowest_accepted, 0.01)
    target = math.sqrt((seconds - 1) * seconds) if seconds > 1 else 0.25
    multiplier = round(target / slowest, 1)
    while math.ceil(slowest * multiplier) > seconds:
        multiplier = round(multiplier - 0.1, 1)
    while max(1, math.ceil(slowest * multiplier)) < seconds:
        multiplier = round(multiplier + 0.1, 1)
    return seconds, multiplier


def test_name(number, planned):
    """A readable test name: 07-gen-n100000-cp2, 01-manual-holds."""
    if planned.kind == "file":
        words = ["manual", os.path.splitext(os.path.basename(planned.args[0]))[0]]
    else:
        words = ["gen"]
        for arg in planned.args:
            if arg.startswith("-") and not re.fullmatch(r"-[0-9.]+", arg):
                words.append(arg.lstrip("-").replace("=", ""))
            elif len(words) > 1:
                words[-1] += arg
            else:
                words.append(arg)
    text = "-".join(re.sub(r"[^a-zA-Z0-9_.-]", "_", w) for w in words)
    return f"{number:02d}-{text}"[:120]


def folder_of(kind):
    """The submissions folder of an expectation."""
    if kind == "accepted":
        return "accepted"
    named = [name for name, _ in parts(kind)]
    for failure, folder in FOLDERS:
        if failure in named:
            return folder
    raise ExportError(f"no package folder for the expectation {kind}")


def first_failure(verdicts):
    return next((v for v in verdicts if v != AC), None)


def shows(folder, verdict):
    kinds = {"wrong_answer": FAILURES["wrong-answer"], "time_limit_exceeded": {TL},
             "run_time_error": FAILURES["rejected"], "accepted": set()}
    return verdict in kinds[folder]


def judging_order(run, results, placements):
    """The secret tests in export order: plan order, except that a test
    moves to the front when a solver whose folder it shows would otherwise
    fail first on a test of another kind."""
    order = [t for t in run.tests]
    for solver, folder in placements.items():
        if folder == "accepted":
            continue
        verdicts = results[solver]
        first = first_failure([verdicts.get(t.name, AC) for t in order])
        if first is None or shows(folder, first):
            continue
        fitting = next((t for t in order if shows(folder, verdicts.get(t.name, AC))), None)
        if fitting is None:
            continue
        order.remove(fitting)
        order.insert(0, fitting)
    return order


def read_samples(problem):
    path = os.path.join(problem.folder, "statement", "samples.txt")
    with open(path) as f:
        return [line.split("#")[0].strip() for line in f if line.split("#")[0].strip()]


def problem_name(statement_path):
    with open(statement_path) as f:
        match = re.search(r"\\problemname\{([^}]*)\}", f.read())
    if not match:
        raise ExportError(f"{statement_path} has no \\problemname{{...}}")
    return match.group(1)


def copy_text(source, target):
    """Copies a test or answer file so that it ends with a line feed and
    holds no carriage return (token comparison ignores both)."""
    with open(source, "rb") as f:
        data = f.read().replace(b"\r", b"")
    if not data.endswith(b"\n"):
        data += b"\n"
    with open(target, "wb") as f:
        f.write(data)


def yaml_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def problem_yaml(name, problem, custom, multiplier):
    lines = [f"name: {yaml_string(name)}",
             f"source: {yaml_string(SOURCE)}",
             f"license: {LICENSE}",
             f"rights_owner: {yaml_string(RIGHTS_OWNER)}",
             f"uuid: {uuid.uuid5(UUID_NAMESPACE, problem.name)}",
             f"validation: {'custom' if custom else 'default'}"]
    if not custom:
        # Token comparison as the kit's checker does it: exact tokens, any
        # amount of whitespace between them.
        lines.append("validator_flags: case_sensitive")
    lines += ["limits:",
              f"  time_multiplier: {multiplier:g}",
              f"  time_safety_margin: {SAFETY_MARGIN}",
              f"  memory: {problem.memory_mb}"]
    return "\n".join(lines) + "\n"


def write_program(build_dir, target, path, defines=()):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = amalgamate.amalgamate(build_dir, target, defines, ROOT)
    with open(path, "w") as f:
        f.write(text)


def build_package(run, settings, build_dir, folder):
    """Writes the package of one problem into the empty folder."""
    problem = run.problem
    statement = os.path.join(problem.folder, "statement", "problem.en.tex")
    name = problem_name(statement)
    planned = {t.number: t for t in problem.tests}
    tests = [t for t in run.tests if t.valid]
    results = {}
    for r in run.results:
        results.setdefault(r.solver, {})[r.test] = r.verdict

    # Samples: hand-written tests of the plan, judged first.
    samples = []
    for path in read_samples(problem):
        match = [t for t in tests if planned[int(t.name)].kind == "file" and planned[int(t.name)].args[0] == path]
        if not match:
            raise ExportError(f"sample {path} is not a test of the {'quick' if settings.quick else 'full'} plan")
        samples.append(match[0])

    placements = {}
    for expected in problem.expected:
        placements[expected.solver] = folder_of(expected.kind)
    secret = judging_order(run, results, placements)
    order = samples + secret
    for solver, where in placements.items():
        first = first_failure([results.get(solver, {}).get(t.name, AC) for t in order])
        if where != "accepted" and first is not None and not shows(where, first):
            raise ExportError(f"{solver} goes to {where}, but its first failure would be {first}")

    for sub in ("sample", "secret"):
        os.makedirs(os.path.join(folder, "data", sub))
    for group, chosen in (("sample", samples), ("secret", secret)):
        for number, test in enumerate(chosen, 1):
            plan = planned[int(test.name)]
            base = os.path.join(folder, "data", group, test_name(number, plan))
            if not NAME_PATTERN.match(os.path.basename(base)):
                raise ExportError(f"test name {os.path.basename(base)} is not allowed")
            copy_text(test.input, base + ".in")
            copy_text(test.answer, base + ".ans")
            with open(base + ".desc", "w") as f:
                f.write(f"{plan.source}\n")

    os.makedirs(os.path.join(folder, "problem_statement"))
    shutil.copyfile(statement, os.path.join(folder, "problem_statement", "problem.en.tex"))

    custom = problem.checker == "check_equation"
    write_program(build_dir, problem.validator,
                  os.path.join(folder, "input_validators", problem.name, problem.validator + ".cpp"),
                  [VALIDATOR_DEFINE])
    if custom:
        write_program(build_dir, FEEDBACK_CHECKER,
                      os.path.join(folder, "output_validators", problem.checker, problem.checker + ".cpp"))
    for solver, where in placements.items():
        write_program(build_dir, solver, os.path.join(folder, "submissions", where, solver + ".cpp"))

    accepted = [s for s, w in placements.items() if w == "accepted"]
    slowest = max((r.cpu for r in run.results if r.solver in accepted), default=0.0)
    seconds, multiplier = contest_limits(kit_time_limit(run), slowest)
    with open(os.path.join(folder, "problem.yaml"), "w") as f:
        f.write(problem_yaml(name, problem, custom, multiplier))
    with open(os.path.join(folder, ".timelimit"), "w") as f:
        f.write(f"{seconds}\n")
    return {"placements": placements, "seconds": seconds, "multiplier": multiplier, "slowest": slowest,
            "order": [t.name for t in secret]}


def zip_folder(folder, path):
    """The folder's contents at the zip's root, in a stable order."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for base, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(files):
                full = os.path.join(base, name)
                z.write(full, os.path.relpath(full, folder))


def prepare_output(out):
    """Makes sure the output folder is new, empty or a previous export."""
    if os.path.exists(out):
        if not os.path.isdir(out):
            raise ExportError(f"{out} exists and is not a folder")
        if os.listdir(out) and not os.path.exists(os.path.join(out, MARKER)):
            raise ExportError(f"{out} exists and is not a previous export; choose another --out")
    os.makedirs(out, exist_ok=True)
    open(os.path.join(out, MARKER), "w").close()


def install(out, name, built_folder):
    """Moves a complete package and its zip into place, replacing the old."""
    target = os.path.join(out, name)
    partial_zip = built_folder + ".zip"
    zip_folder(built_folder, partial_zip)
    if os.path.exists(target):
        old = tempfile.mkdtemp(prefix=f".{name}.old-", dir=out)
        os.rename(target, os.path.join(old, name))
        shutil.rmtree(old)
    os.rename(built_folder, target)
    os.replace(partial_zip, target + ".zip")


def remove_previous(out, name):
    """A refused problem keeps no package of an earlier export, which would
    pass for this one's."""
    shutil.rmtree(os.path.join(out, name), ignore_errors=True)
    if os.path.exists(os.path.join(out, name + ".zip")):
        os.remove(os.path.join(out, name + ".zip"))


def export(runs, settings, out, build_dir, stream=sys.stdout):
    """Exports every problem whose expectations are met; returns 0 when all
    were exported, 1 otherwise."""
    prepare_output(out)
    status = 0
    for run in runs:
        name = run.problem.name
        if not report.run_passed(run, settings):
            print(report.format_table(run, settings), file=stream)
            print(f"{name}: not exported, its expectations are not met", file=stream)
            remove_previous(out, name)
            status = 1
            continue
        scratch = tempfile.mkdtemp(prefix=f".{name}.partial-", dir=out)
        try:
            built = os.path.join(scratch, name)
            os.makedirs(built)
            facts = build_package(run, settings, build_dir, built)
            install(out, name, built)
        except (ExportError, amalgamate.AmalgamationError, OSError) as e:
            print(f"{name}: not exported: {e}", file=stream)
            remove_previous(out, name)
            status = 1
            continue
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
        size = os.path.getsize(os.path.join(out, name + ".zip"))
        folders = ", ".join(f"{s} -> {w}" for s, w in facts["placements"].items())
        print(f"{name}: {os.path.join(out, name)}.zip ({size / 1e6:.1f} MB), time limit {facts['seconds']}s "
              f"= slowest accepted {facts['slowest']:.2f}s x {facts['multiplier']:g} rounded up; {folders}",
              file=stream)
    return status

