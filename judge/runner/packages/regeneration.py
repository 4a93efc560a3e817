"""check-package's check of a package's generators/ (generators.py
writes it): generators.yaml (required in 2025-09, which the preparation
tools read) or README.txt lists every test of data/sample and data/secret
exactly once; every generator builds from its sources in generators/ with
the format's compile command; every command makes its test's input byte
for byte, every copy is the input itself; and the named solution makes
every answer again (up to the final line feed and carriage returns, which
the package's text files are held to). Linear in the size of the tests,
plus the programs' runs."""

import os
import tempfile

from ..launch import pool
from .generators import COPY, FOLDER, README, README_GENERATOR, README_SOLUTION, README_TEST, YAML, Recipe
from .judging import TOOL_WALL, compile_program
from .reading import MODERN, PackageError, parse_yaml
from ..launch.process import run_program

# A generator writes a whole test: as much output as the largest test.
GENERATOR_OUTPUT_BYTES = 1 << 30


def _from_yaml(text):
    """(solution, {generator: [sources]}, [Recipe], [faults])."""
    root = parse_yaml(text, YAML)
    generators = {name: files if isinstance(files, list) else [files]
                  for name, files in (root.get("generators") or {}).items()}
    found, faults = [], []
    for group, folder in (root.get("data") or {}).items():
        if not isinstance(folder, dict):
            faults.append(f"{FOLDER}/{YAML}: data.{group} is not a folder object")
            continue
        for name, test in (folder.get("data") or {}).items():
            if isinstance(test, str):
                found.append(Recipe(group, name, command=test.split()))
            elif isinstance(test, dict) and "generate" in test:
                found.append(Recipe(group, name, command=test["generate"].split()))
            elif isinstance(test, dict) and COPY in test:
                found.append(Recipe(group, name, copy=test[COPY]))
            else:
                faults.append(f"{FOLDER}/{YAML}: {group}/{name} is neither a command, generate nor copy")
    return root.get("solution"), generators, found, faults


def _from_readme(text):
    solution, generators, found = None, {}, []
    for line in text.splitlines():
        if match := README_SOLUTION.match(line):
            solution = match.group(1)
        elif match := README_GENERATOR.match(line):
            generators[match.group(1)] = match.group(2).split()
        elif match := README_TEST.match(line):
            group, name, how = match.groups()
            words = how.split()
            if words[0] == COPY and len(words) == 2:
                found.append(Recipe(group, name, copy=words[1]))
            else:
                found.append(Recipe(group, name, command=words))
    return solution, generators, found, []


def read_recipes(package):
    """(solution, {generator: [source paths]}, [Recipe], [faults]) of the
    package's generators/."""
    folder = os.path.join(package.folder, FOLDER)
    for name, reader in ((YAML, _from_yaml), (README, _from_readme)):
        path = os.path.join(folder, name)
        if os.path.isfile(path) and (name == YAML or package.version != MODERN):
            with open(path, encoding="utf-8") as f:
                solution, generators, found, faults = reader(f.read())
            sources = {g: [os.path.join(folder, s) for s in files] for g, files in generators.items()}
            # A command may also name a program of generators/ itself: a
            # source file, or a folder of sources compiled together.
            for recipe in found:
                program = recipe.command[0] if recipe.command else None
                if program and program not in sources and os.path.exists(os.path.join(folder, program)):
                    sources[program] = os.path.join(folder, program)
            return solution, sources, found, faults
    wanted = YAML if package.version == MODERN else f"{YAML} or {FOLDER}/{README}"
    raise PackageError(f"no {FOLDER}/{wanted}: the tests cannot be made again from the package")


def listing_faults(package, found, generators):
    """Every test of data/ listed once, nothing else listed, every command
    naming a known generator once and without {seed} (which only the tools
    know how to replace)."""
    faults = []
    listed = [f"{r.group}/{r.name}" for r in found]
    tests = [name for name, _ in package.tests]
    faults += [f"{FOLDER}: {name} is listed twice" for name in sorted({n for n in listed if listed.count(n) > 1})]
    faults += [f"{FOLDER}: {name} is a test of data/ that no command or copy makes" for name in tests
               if name not in listed]
    faults += [f"{FOLDER}: {name} is listed but is no test of data/" for name in listed if name not in tests]
    commands = [r.text() for r in found if r.command]
    faults += [f"{FOLDER}: the command {c!r} is listed twice" for c in sorted({c for c in commands
                                                                             if commands.count(c) > 1})]
    for recipe in found:
        if recipe.command and recipe.command[0] not in generators:
            faults.append(f"{FOLDER}: {recipe.group}/{recipe.name}: no generator {recipe.command[0]}")
        elif recipe.command and any("{seed" in w for w in recipe.command):
            faults.append(f"{FOLDER}: {recipe.group}/{recipe.name}: {{seed}} is replaced by the tools' own hash; "
                          "its input cannot be checked")
    return faults


def _differs(made, base, what):
    """Why the made bytes are not the package's file, or None."""
    with open(base, "rb") as f:
        data = f.read()
    if made == data:
        return None
    at = next((i for i, (a, b) in enumerate(zip(made, data)) if a != b), min(len(made), len(data)))
    return f"{what} differs from {os.path.basename(base)} from byte {at} ({len(made)} bytes made, {len(data)} there)"


def _run(launcher, argv, stdin_path, scratch, sandbox, memory_mb=None):
    """The standard output of one run, or None and why it failed."""
    out = tempfile.NamedTemporaryFile(dir=scratch, delete=False).name
    err = out + ".err"
    try:
        done = run_program(launcher, argv, stdin_path, out, err, TOOL_WALL, memory_mb,
                           output_bytes=GENERATOR_OUTPUT_BYTES, sandbox=sandbox)
        if not done.ok:
            with open(err, errors="replace") as f:
                first = f.readline().strip()
            return None, (f"signal {done.signal}" if done.signal else f"exit {done.exit_code}") + \
                (f": {first}" if first else "")
        with open(out, "rb") as f:
            return f.read(), None
    finally:
        for path in (out, err):
            if os.path.exists(path):
                os.remove(path)


def normalized(answer):
    """An answer as the package holds it: no carriage return, a final line
    feed."""
    answer = answer.replace(b"\r", b"")
    return answer if answer.endswith(b"\n") else answer + b"\n"


def check_generators(package, programs, scratch, settings, say):
    """The faults of generators/; programs holds the compiled submissions
    (by source path) and the launcher."""
    try:
        solution, generators, found, faults = read_recipes(package)
    except PackageError as e:
        return [str(e)]
    faults += listing_faults(package, found, generators)
    bases = dict(package.tests)
    found = [r for r in found if f"{r.group}/{r.name}" in bases]
    used = sorted({r.command[0] for r in found if r.command and r.command[0] in generators})
    compiled = {}
    for generator in used:
        try:
            compiled[generator] = compile_program(generators[generator], settings.cache_dir, scratch)
        except PackageError as e:
            faults.append(f"{FOLDER}: the generator {generator}: {e}")

    def remake(recipe):
        base = bases[f"{recipe.group}/{recipe.name}"]
        if recipe.copy:
            path = os.path.join(package.folder, FOLDER, recipe.copy + ".in")
            if not os.path.isfile(path):
                return f"{FOLDER}/{recipe.copy}.in, the copy of {recipe.group}/{recipe.name}, does not exist"
            with open(path, "rb") as f:
                return _differs(f.read(), base + ".in", f"{FOLDER}/{recipe.copy}.in")
        if recipe.command[0] not in compiled:
            return ""   # its fault is named above, and it is not made again
        made, why = _run(programs["launcher"], [compiled[recipe.command[0]]] + recipe.command[1:], os.devnull,
                         scratch, sandbox=False)
        if made is None:
            return f"{FOLDER}: {recipe.text()!r} fails ({why})"
        fault = _differs(made, base + ".in", f"the input of {recipe.text()!r}")
        return f"{FOLDER}: {recipe.group}/{recipe.name}: {fault}" if fault else None

    remade = pool.run_all(settings.jobs, found, remake)
    faults += [f for f in remade if f]
    commands, copies = sum(1 for r in found if r.command), sum(1 for r in found if r.copy)
    say(f"  generators: {remade.count(None)} of {len(package.tests)} inputs made again byte for byte "
        f"({commands} by {len(compiled)} generator{'s' if len(compiled) != 1 else ''}, "
        f"{copies} cop{'y' if copies == 1 else 'ies'})")
    faults += check_answers(package, programs, solution, scratch, settings, say)
    return faults


def check_answers(package, programs, solution, scratch, settings, say):
    """The named solution makes every answer again."""
    source = os.path.join(package.folder, (solution or "").lstrip("/"))
    if not solution or source not in programs:
        return [f"{FOLDER}: the solution {solution!r} that makes the answers is no compiled submission"]

    def answer(case):
        name, base = case
        made, why = _run(programs["launcher"], [programs[source]], base + ".in", scratch, None,
                         2 * package.memory_mb)
        if made is None:
            return f"{FOLDER}: the solution fails on {name} ({why})"
        fault = _differs(normalized(made), base + ".ans", f"the solution's answer to {name}")
        return f"{FOLDER}: {fault}" if fault else None

    faults = [f for f in pool.run_all(settings.jobs, package.tests, answer) if f]
    say(f"  answers: {len(package.tests) - len(faults)} of {len(package.tests)} made again by {solution}")
    return faults
