"""generators/ of a contest package: how every test of data/sample and
data/secret is made, so that a preparation tool (or a setter) rebuilds
every input from the package alone. Each generator of the problem is one
self-contained source, generators/<program>.cpp; each hand-made test is a
copy, generators/<its path in the kit without suffix>.in; and one file
lists every test with the command or copy that makes it and the solution
that makes its answer:

- 2025-09: generators/generators.yaml, in the format's shape (a folder
  object for data/: `solution`, `generators` mapping a name to its source
  files, `data` mapping sample and secret to folder objects whose `data`
  maps each test's name to its command, or to `copy: PATH`);
- legacy: generators/README.txt, the same in plain lines after a
  paragraph for the reader: `solution: <path>`, `generator <name>:
  <sources>`, and per test `data/<group>/<test>: <command>` or
  `data/<group>/<test>: copy <PATH>`.

The kit's generators seed their random source from the exact text of
their arguments, so a command is its own seed and makes the same input
every time ({seed} is never needed)."""

import os
import re
from dataclasses import dataclass

from .content import ExportError, write_file, yaml_string
from .reading import NAME

FOLDER = "generators"
YAML = "generators.yaml"
README = "README.txt"
COPY = "copy"
# README.txt's lines: the solution, each generator's sources, and each
# test, data/<group>/<test>: <command> | copy <path>.
README_SOLUTION = re.compile(r"^solution: (\S+)$")
README_GENERATOR = re.compile(r"^generator (\S+): (.+)$")
README_TEST = re.compile(r"^data/(sample|secret)/([^/:\s]+): (.+)$")


@dataclass
class Recipe:
    """How one test of data/ is made: a command (the generator's name, then
    its arguments) or the path of a copy in generators/ (no suffix)."""
    group: str
    name: str
    command: list | None = None
    copy: str | None = None

    def text(self):
        return " ".join(self.command) if self.command else f"{COPY} {self.copy}"


def command_of(problem, planned):
    """[generator, arguments...] of a generated test; the format splits a
    command on whitespace and reads {seed} in it, so an argument holding
    either has no command."""
    words = [problem.generator_of(planned)] + list(planned.args)
    for word in words:
        if not word or re.search(r"\s", word) or "{seed" in word:
            raise ExportError(f"plan line {planned.line} ({planned.plan_line}): the argument {word!r} cannot be "
                              "written in a generator command (split on whitespace, {seed} replaced)")
    return words


def copy_path(planned):
    """A hand-made test's copy, named by its path in the kit's folder."""
    stem = os.path.splitext(planned.args[0])[0]
    parts = stem.split("/")
    if any(not NAME.match(p) for p in parts) or parts[0] in ("", ".."):
        raise ExportError(f"the kept file {planned.args[0]} has no name the format allows in generators/")
    return stem


def recipes(problem, made):
    """The Recipe of every test written: made is [(group, name, planned,
    input path)]."""
    found, copies = [], {}
    for group, name, planned, _ in made:
        if planned.kind == "file":
            path = copy_path(planned)
            if copies.setdefault(path, planned.args[0]) != planned.args[0]:
                raise ExportError(f"the kept files {copies[path]} and {planned.args[0]} share the copy {path}")
            found.append(Recipe(group, name, copy=path))
        else:
            found.append(Recipe(group, name, command=command_of(problem, planned)))
    return found


def generators_yaml(found, programs, solution):
    lines = ["# How every test of data/sample and data/secret is made. A generator",
             "# writes one test on standard output and seeds its random source from",
             "# the exact text of its arguments: a command makes the same input every",
             "# time. Hand-made tests are copies. Every answer is the solution's output.",
             f"solution: {solution}",
             "generators:"]
    lines += [f"  {program}: [{program}.cpp]" for program in programs]
    lines.append("data:")
    for group in ("sample", "secret"):
        lines += [f"  {group}:", "    data:"]
        for recipe in (r for r in found if r.group == group):
            if recipe.copy:
                lines += [f"      {yaml_string(recipe.name)}:", f"        {COPY}: {recipe.copy}"]
            else:
                lines.append(f"      {yaml_string(recipe.name)}: {yaml_string(recipe.text())}")
    return "\n".join(lines) + "\n"


def readme(found, programs, solution):
    lines = ["How every test of data/ is made.",
             "",
             "Each generator is one source in this folder; build it as a submission",
             "is built (g++ -O2 -std=gnu++23 -static -o NAME NAME.cpp). The lines",
             "below name the solution whose output is every answer (.ans), each",
             "generator's source, and every test with its command: run it, and the",
             "generator writes the test's input on standard output. A generator",
             "seeds its random source from the exact text of its arguments, so a",
             "command makes the same input every time. \"copy PATH\" is a hand-made",
             "test, kept here as PATH.in.",
             "",
             f"solution: {solution}"]
    lines += [f"generator {program}: {program}.cpp" for program in programs]
    lines += [f"data/{r.group}/{r.name}: {r.text()}" for r in found]
    return "\n".join(lines) + "\n"


def write(content, folder, made, version_file):
    """Writes generators/ of one package: the generators' sources, the
    copies and version_file (YAML or README); returns the number of
    generators and of tests listed."""
    problem = content.problem
    found = recipes(problem, made)
    programs = problem.generators()
    for program in programs:
        write_file(os.path.join(folder, FOLDER, program + ".cpp"), content.source(program))
    inputs = {(group, name): path for group, name, _, path in made}
    for recipe in found:
        if recipe.copy:
            with open(inputs[(recipe.group, recipe.name)], "rb") as f:
                write_file(os.path.join(folder, FOLDER, recipe.copy + ".in"), f.read())
    solution = f"/submissions/accepted/{problem.reference}.cpp"
    text = (generators_yaml if version_file == YAML else readme)(found, programs, solution)
    write_file(os.path.join(folder, FOLDER, version_file), text)
    return len(programs), len(found)
