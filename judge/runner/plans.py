"""The kit's plain-text files: the runner's configuration, each problem's
test plan and its expected verdicts.

Plan (judge/<problem>/plan.txt), one test per line, '#' starts a comment:
    [quick] gen <generator arguments...>    a test made by the generator
    [quick] file <path>                     a kept file, relative to the
                                            problem's folder
Tests are numbered 01, 02, ... in plan order; "quick" marks the tests of
the quick profile (every test belongs to the full profile). The samples
(judge/<problem>/statement/samples.txt, one kept file's path per line) are
"file" lines of the plan and belong to the quick profile, marked or not. A
bound of the validator's report that no valid test can reach is declared,
with the reason, on a line of its own:
    unreachable <lower|upper> <quantity>: <reason>

Expected verdicts (judge/<problem>/expected.txt), one solver per line:
    <solver> <expectation> [# why]
with an expectation as expectations.py describes it.
"""

import json
import os
import shlex
from dataclasses import dataclass, field

from .expectations import FAILURES, is_valid
from .packages.reading import PACKAGE_NAME
from .statements.typeset import StatementError, problem_title


class PlanError(Exception):
    pass


@dataclass
class PlannedTest:
    number: int
    kind: str            # "gen" or "file"
    args: list[str]      # generator arguments, or [path] of a kept file
    quick: bool
    line: int
    note: str = ""       # the comment on the plan line

    label: str = ""      # a name other than the number's (drawn stress tests)

    @property
    def name(self):
        return self.label or f"{self.number:02d}"

    @property
    def plan_line(self):
        """The line as the plan states it, without its comment."""
        return ("gen " if self.kind == "gen" else "file ") + shlex.join(self.args)


def drawn_test(name, args):
    """A stress test drawn from a template: generator arguments, no plan line."""
    return PlannedTest(0, "gen", list(args), False, 0, label=name)


@dataclass
class Expected:
    solver: str
    kind: str
    note: str


# A solution's output limit when the configuration names none (MiB), as
# contest systems commonly have it.
DEFAULT_OUTPUT_MB = 8


@dataclass
class Problem:
    name: str
    folder: str
    generator: str
    validator: str
    checker: str
    reference: str
    time_factor: float
    time_floor: float
    memory_mb: int
    stress: list[str]    # stress templates
    output_mb: int = DEFAULT_OUTPUT_MB   # standard output and error together
    tests: list[PlannedTest] = field(default_factory=list)
    expected: list[Expected] = field(default_factory=list)
    # Bounds no valid test can reach: (quantity, "lower"/"upper") -> why.
    unreachable: dict = field(default_factory=dict)
    # Mutation analysis: the reference's own source file when it is one
    # file (relative to the problem's folder; otherwise the build's sources
    # of the reference), the project files whose code is mutated (globs
    # from the project's root; empty: all but readers and shared helpers),
    # and functions or classes left alone.
    reference_source: str | None = None
    mutate: list[str] = field(default_factory=list)
    mutate_skip: list[str] = field(default_factory=list)
    # Contest packages: the package's short name (letters and digits) and
    # the program that judges an output in the package's calling convention
    # (None: the format's default token comparison).
    package: str = ""
    output_validator: str | None = None
    samples: list[str] = field(default_factory=list)   # statement/samples.txt

    def solvers(self):
        return [e.solver for e in self.expected]

    def generator_of(self, planned):
        """The program that makes the test of a "gen" plan line."""
        return self.generator

    def generators(self):
        """Every generator of the problem: the configured one, then any
        other a plan line names, in plan order."""
        named = [self.generator] + [self.generator_of(t) for t in self.tests if t.kind == "gen"]
        return list(dict.fromkeys(named))

    def kept_file(self, planned):
        """The path of a "file" plan line's kept test."""
        return os.path.join(self.folder, planned.args[0])


def _content_lines(text):
    """(line number, text before any '#', text after it) of every line that
    holds more than a comment, both texts stripped."""
    for number, raw in enumerate(text.splitlines(), 1):
        body, _, note = raw.partition("#")
        body = body.strip()
        if body:
            yield number, body, note.strip()


UNREACHABLE = "unreachable"
SIDES = ("lower", "upper")


def _unreachable(line, where, number):
    """((quantity, side), reason) of an "unreachable" line."""
    side, _, rest = line[len(UNREACHABLE):].strip().partition(" ")
    what, colon, reason = rest.partition(":")
    if side not in SIDES or not colon or not what.strip() or not reason.strip():
        raise PlanError(f"{where}:{number}: expected 'unreachable <lower|upper> <quantity>: <reason>'")
    return (what.strip(), side), reason.strip()


def parse_unreachable(text, where):
    """{(quantity, "lower" or "upper"): reason} of a plan's "unreachable"
    lines; a bound declared twice is refused."""
    declared = {}
    for number, line, _ in _content_lines(text):
        if line.split()[0] == UNREACHABLE:
            key, reason = _unreachable(line, where, number)
            if key in declared:
                raise PlanError(f"{where}:{number}: the {key[1]} bound of {key[0]} is declared twice")
            declared[key] = reason
    return declared


def parse_plan(text, where):
    tests = []
    for number, line, note in _content_lines(text):
        if line.split()[0] == UNREACHABLE:
            continue
        try:
            words = shlex.split(line)
        except ValueError as e:
            raise PlanError(f"{where}:{number}: {e}")
        quick = bool(words) and words[0] == "quick"
        if quick:
            words = words[1:]
        if not words or words[0] not in ("gen", "file"):
            raise PlanError(f"{where}:{number}: expected 'gen <arguments>' or 'file <path>'")
        if words[0] == "file" and len(words) != 2:
            raise PlanError(f"{where}:{number}: 'file' takes exactly one path")
        tests.append(PlannedTest(len(tests) + 1, words[0], words[1:], quick, number, note))
    if not tests:
        raise PlanError(f"{where}: no tests")
    return tests


def parse_expected(text, where):
    expected = []
    for number, body, note in _content_lines(text):
        words = body.split()
        if len(words) != 2 or not is_valid(words[1]):
            kinds = "|".join(["accepted"] + list(FAILURES))
            raise PlanError(f"{where}:{number}: expected '<solver> <{kinds}>', failure kinds joinable with '+'")
        if any(e.solver == words[0] for e in expected):
            raise PlanError(f"{where}:{number}: {words[0]} is listed twice")
        expected.append(Expected(words[0], words[1], note))
    return expected


# The checker of problems that compare tokens; any other checker is the
# problem's own and needs its package counterpart (output_validator).
TOKEN_CHECKER = "check_tokens"


class Problems(dict):
    """The problems of a configuration that load, by name; `faults` holds
    the error of each that does not, `names` every name in the file's order."""

    def __init__(self):
        super().__init__()
        self.faults = {}
        self.names = []


def load_problems(config_path):
    """The problems of the configuration, each in the folder of its name
    beside the configuration file. A problem whose entry or files are at
    fault is left out and its error kept in `faults`, so that a command on
    the other problems still runs while one is being added; a command that
    chooses it reports the error."""
    with open(config_path) as f:
        config = json.load(f)
    judge = os.path.dirname(os.path.abspath(config_path))
    problems = Problems()
    for name, entry in config["problems"].items():
        problems.names.append(name)
        try:
            problems[name] = load_problem(name, entry, os.path.join(judge, name), config_path)
        except PlanError as e:
            problems.faults[name] = e
        except OSError as e:
            problems.faults[name] = PlanError(f"{e.filename}: {e.strerror}")
        except (KeyError, ValueError, TypeError) as e:
            problems.faults[name] = PlanError(f"{config_path}: problem {name}: not an entry of the kit: {e!r}")
    return problems


def check_entry(name, entry, where):
    """The faults of a configuration entry that would otherwise show late:
    a folder of another name (the build knows none), the package name, and
    a checker of the problem's own without the packages' output validator."""
    if "folder" in entry:
        raise PlanError(f"{where}: problem {name}: no \"folder\" key is read: a problem's folder is its name")
    package = entry.get("package", name)
    if not isinstance(package, str) or not PACKAGE_NAME.match(package):
        raise PlanError(f"{where}: problem {name}: the package name {package!r} is not lower-case letters and "
                        "digits only (set \"package\")")
    if entry.get("checker") != TOKEN_CHECKER and "output_validator" not in entry:
        raise PlanError(f"{where}: problem {name}: the checker {entry.get('checker')} is the problem's own, but "
                        "\"output_validator\" is not set: the packages would compare tokens (null says so)")


def read_samples(folder):
    """The kept files shown as samples (statement/samples.txt), in order;
    none without that file."""
    path = os.path.join(folder, "statement", "samples.txt")
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [body for _, body, _ in _content_lines(f.read())]


# What a drawn stress test adds to a plan line of the generator.
SALT = "-salt {1..1000000000}"


def default_templates(tests):
    """The stress templates of a problem that names none: its quick "gen"
    lines, small by the plan's own account, each with a drawn salt."""
    return [f"{shlex.join(t.args)} {SALT}".strip() for t in tests if t.kind == "gen" and t.quick]


def load_problem(name, entry, folder, where):
    if not isinstance(entry, dict):
        raise PlanError(f"{where}: problem {name}: not an object")
    missing = [key for key in ("generator", "validator", "checker", "reference", "time_limit", "memory_mb")
               if key not in entry]
    if missing:
        raise PlanError(f"{where}: problem {name}: no {', '.join(missing)}")
    check_entry(name, entry, where)
    plan_path = os.path.join(folder, "plan.txt")
    expected_path = os.path.join(folder, "expected.txt")
    with open(plan_path) as f:
        plan_text = f.read()
    tests = parse_plan(plan_text, plan_path)
    with open(expected_path) as f:
        expected = parse_expected(f.read(), expected_path)
    if not any(e.solver == entry["reference"] and e.kind == "accepted" for e in expected):
        raise PlanError(f"{expected_path}: the reference {entry['reference']} must be listed as accepted")
    samples = read_samples(folder)
    for path in samples:
        shown = [t for t in tests if t.kind == "file" and t.args[0] == path]
        if not shown:
            raise PlanError(f"{os.path.join(folder, 'statement', 'samples.txt')}: the sample {path} is not a "
                            f"'file' line of {plan_path}")
        for planned in shown:
            planned.quick = True
    body = os.path.join(folder, "statement", "problem.en.tex")
    if os.path.exists(body):
        try:
            problem_title(body)
        except StatementError as e:
            raise PlanError(e)
    limits = entry["time_limit"]
    stress = list(entry.get("stress", [])) or default_templates(tests)
    return Problem(name=name, folder=folder, generator=entry["generator"], validator=entry["validator"],
                   checker=entry["checker"], reference=entry["reference"], time_factor=float(limits["factor"]),
                   time_floor=float(limits["floor"]), memory_mb=int(entry["memory_mb"]),
                   output_mb=int(entry.get("output_mb", DEFAULT_OUTPUT_MB)),
                   stress=stress, tests=tests, expected=expected,
                   unreachable=parse_unreachable(plan_text, plan_path),
                   reference_source=entry.get("reference_source"),
                   mutate=list(entry.get("mutate", [])), mutate_skip=list(entry.get("mutate_skip", [])),
                   package=entry.get("package", name), output_validator=entry.get("output_validator"),
                   samples=samples)
