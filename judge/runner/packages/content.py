"""What both versions of a problem's contest package are made of: the
package's name, the statement, the samples (only in data/sample) and the
secret tests with the reference's answers, each solver's expectation, and
every program as one self-contained source (amalgamate.py, made once
per export and written into both versions)."""

import os
import re
import uuid
from dataclasses import dataclass, field

from . import amalgamate
from ..statements import typeset as statement_module
from .reading import NAME, PACKAGE_NAME
from ..stored_limit import path_of, shown_path


# The fixed namespace of the problems' uuids: one problem name, one uuid.
UUID_NAMESPACE = uuid.uuid5(uuid.NAMESPACE_URL, "equation-repair-and-friends/problems")
SOURCE = "Equation repair and friends"
RIGHTS_OWNER = "The authors of Equation repair and friends"
LICENSE = "cc by-sa"
VALIDATOR_DEFINE = "VALIDATOR_EXIT_CODES_PACKAGE"


class ExportError(Exception):
    pass


def kit_time_limit(run):
    """The kit's time limit of a problem in seconds: the calibrated one
    stored in judge/<problem>/time_limit.txt, so that a package's limit
    follows the committed figure, not a measurement under today's load."""
    if run.limit is None or not run.limit.calibrated:
        raise ExportError(f"no stored time limit in {shown_path(path_of(run.problem))}; "
                          "run `python3 judge/run.py calibrate` first")
    return run.limit.seconds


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


def read_samples(problem):
    path = os.path.join(problem.folder, "statement", "samples.txt")
    with open(path) as f:
        return [line.split("#")[0].strip() for line in f if line.split("#")[0].strip()]


def copy_text(source, target):
    """Puts a test or answer file into a package so that it ends with a line
    feed and holds no carriage return (token comparison ignores both). A
    file that already does is linked, not copied."""
    with open(source, "rb") as f:
        data = f.read()
    if data.endswith(b"\n") and b"\r" not in data:
        try:
            os.link(source, target)
            return
        except OSError:
            pass
    data = data.replace(b"\r", b"")
    if not data.endswith(b"\n"):
        data += b"\n"
    with open(target, "wb") as f:
        f.write(data)


def write_file(path, data):
    """Writes text or bytes, making the folders on the way."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data.encode() if isinstance(data, str) else data)


def yaml_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def yaml_float(value):
    """A float as YAML reads it back as one, also when whole: 1.0, not 1
    (an integer where the format wants a float is skipped by the tools
    that read the format strictly)."""
    text = repr(float(value))
    mantissa, e, exponent = text.partition("e")
    if "." not in mantissa:
        mantissa += ".0"
    return mantissa + e + exponent


def problem_uuid(problem):
    return uuid.uuid5(UUID_NAMESPACE, problem.name)


@dataclass
class Content:
    """What both versions of one problem's package are made of."""
    problem: object
    run: object
    name: str                  # the package's short name
    title: str                 # the statement's \problemname
    statement: str             # the statement body's path
    samples: list              # Tests, in samples.txt order
    secret: list               # the other valid Tests, in plan order
    results: dict              # solver -> {test name: verdict}
    kinds: dict                # solver -> expectation, in expected.txt order
    slowest: float             # the accepted solvers' largest CPU time
    build_dir: str
    sources: dict = field(default_factory=dict)   # (target, defines) -> one-file source

    def source(self, target, defines=()):
        key = (target, tuple(defines))
        if key not in self.sources:
            self.sources[key] = amalgamate.amalgamate(self.build_dir, target, list(defines))
        return self.sources[key]

    def write_tests(self, folder, group, tests, extra):
        """data/<group>/NN-name.in and .ans per test; extra(base, planned)
        adds the version's own description beside them. Returns (group,
        name, planned, input path) of every test written."""
        made = []
        for number, test in enumerate(tests, 1):
            plan = test.planned
            base = os.path.join(folder, "data", group, test_name(number, plan))
            if not NAME.match(os.path.basename(base)):
                raise ExportError(f"test name {os.path.basename(base)} is not allowed")
            os.makedirs(os.path.dirname(base), exist_ok=True)
            copy_text(test.input, base + ".in")
            copy_text(test.answer, base + ".ans")
            extra(base, plan)
            made.append((group, os.path.basename(base), plan, base + ".in"))
        return made


def gather(run, settings, build_dir):
    """The Content of a problem whose expectations are met."""
    problem = run.problem
    if not PACKAGE_NAME.match(problem.package):
        raise ExportError(f"the package name {problem.package!r} is not lower-case letters and digits only "
                          "(\"package\" in config.json)")
    statement = os.path.join(problem.folder, "statement", "problem.en.tex")
    try:
        title = statement_module.problem_title(statement)
    except statement_module.StatementError as e:
        raise ExportError(str(e))
    tests = [t for t in run.tests if t.valid]
    samples = []
    for path in read_samples(problem):
        match = [t for t in tests if t.planned.kind == "file" and t.planned.args[0] == path]
        if not match:
            raise ExportError(f"sample {path} is not a test of the {'quick' if settings.quick else 'full'} plan")
        samples.append(match[0])
    results = {}
    for r in run.results:
        results.setdefault(r.solver, {})[r.test] = r.verdict
    kinds = {e.solver: e.kind for e in problem.expected}
    accepted = [s for s, k in kinds.items() if k == "accepted"]
    slowest = max((r.cpu or 0.0 for r in run.results if r.solver in accepted), default=0.0)
    return Content(problem, run, problem.package, title, statement, samples,
                   [t for t in tests if t not in samples], results, kinds, slowest, build_dir)
