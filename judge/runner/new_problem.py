"""The command new-problem: a new problem made from the skeleton
(judge/skeleton/), so that it builds, runs, exports and checks at once, and
its author changes only what is the problem's own.

It writes the skeleton's files with the problem's name, its package's short
name and its title filled in (judge/<name>/, solvers/<name>/, the
validator's case table, the fuzzing harness and its seed), the stored time
limit at the floor of the rule, the harness's row in fuzz/harnesses.txt and,
last, the problem's entry in judge/config.json. Every check comes before the
first file is written: a refused problem leaves the project as it was."""

import datetime
import glob
import json
import os
import re

from . import stored_limit
from .packages.reading import PACKAGE_NAME

# A problem's name is its folder, its key in config.json and, in its
# programs' names and its solvers' namespace, a part of C++ names.
NAME = re.compile(r"^[a-z][a-z0-9_]*$")
PLACEHOLDERS = ("@problem@", "@package@", "@title@")
SKELETON_NOTE = "README.txt"
TIME_RULE = {"factor": 4, "floor": 1.0}
MEMORY_MB = 256
HARNESS_ROW = "{harness:<21} {dictionary:<15} {max_len:<8} {libraries}\n"
# Names the project's code already gives a namespace to.
NAMESPACES = {"judge", "gen", "equation", "eqgen", "eqsolve", "fuzz", "solver_common", "testing", "std"}
CMAKE_TARGET = re.compile(r"\badd_(?:library|executable|program|kit_program|solver|custom_target)\(\s*([A-Za-z0-9_]+)")


class NewProblemError(Exception):
    pass


def add_arguments(parser):
    parser.add_argument("name", metavar="NAME", help="the problem's name: lower-case letters, digits and '_', "
                        "starting with a letter (its folder, its key in config.json)")
    parser.add_argument("--package", help="the package's short name: lower-case letters and digits only "
                        "(default: the name without its '_')")
    parser.add_argument("--title", help="the statement's title (default: from the name)")


def skeleton_files(skeleton):
    """(path in the skeleton, path from the project root with the name's
    placeholder) of every file the skeleton holds, in a stable order."""
    found = []
    for folder, _, files in os.walk(skeleton):
        for name in files:
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, skeleton)
            if relative != SKELETON_NOTE:
                found.append((path, relative))
    return sorted(found, key=lambda pair: pair[1])


def fill(text, values):
    for placeholder in PLACEHOLDERS:
        text = text.replace(placeholder, values[placeholder])
    return text


def cmake_targets(root):
    """The names of the targets the project's CMake files declare (build
    folders and the skeleton left out)."""
    names = set()
    for path in glob.glob(os.path.join(root, "**", "CMakeLists.txt"), recursive=True):
        relative = os.path.relpath(path, root)
        if relative.startswith("build") or relative.startswith(os.path.join("judge", "skeleton")):
            continue
        with open(path) as f:
            names.update(CMAKE_TARGET.findall(f.read()))
    return names


def check(root, config, name, package):
    """The reason the problem cannot be made, or None."""
    if not NAME.match(name):
        return (f"the name {name!r} is not lower-case letters, digits and '_', starting with a letter "
                "(it names the problem's folder, its programs and its solvers' namespace)")
    if not PACKAGE_NAME.match(package):
        return (f"the package name {package!r} is not lower-case letters and digits only, as contest systems "
                "need it: give --package")
    problems = config.get("problems", {})
    if name in problems:
        return f"judge/config.json already registers the problem {name}"
    taken = [other for other, entry in problems.items() if entry.get("package", other) == package]
    if taken:
        return f"the package name {package} is the problem {taken[0]}'s already: give --package"
    if name in NAMESPACES:
        return f"the name {name} is already a namespace of the project's code"
    programs = {name, f"gen_{name}", f"validate_{name}", f"validate_{name}_checks"}
    clash = sorted(programs & cmake_targets(root))
    if clash:
        return f"the build already has a target {clash[0]}"
    return None


def config_with_entry(text, name, entry):
    """The configuration's text with the entry added as the last problem,
    in the file's own layout when it has the usual one."""
    lines = [f'    "{name}": {{']
    items = list(entry.items())
    for index, (key, value) in enumerate(items):
        comma = "," if index + 1 < len(items) else ""
        if key == "stress":
            shown = ",\n".join(f"        {json.dumps(t)}" for t in value)
            lines.append(f'      "stress": [\n{shown}\n      ]{comma}')
        else:
            lines.append(f"      {json.dumps(key)}: {json.dumps(value)}{comma}")
    lines.append("    }")
    block = "\n".join(lines)
    config = json.loads(text)
    end = re.search(r"\}\s*\}\s*$", text)
    if end and list(config) and list(config)[-1] == "problems":
        before = text[:end.start()].rstrip()
        joined = before + ("\n" if before.endswith("{") else ",\n") + block + "\n  }\n}\n"
        try:
            if json.loads(joined) == dict(config, problems=dict(config["problems"], **{name: entry})):
                return joined
        except ValueError:
            pass
    config["problems"][name] = entry
    return json.dumps(config, indent=2) + "\n"


def create(config_path, name, package=None, title=None):
    """Makes the problem in the project whose judge/ folder holds the
    configuration; returns the paths it wrote or changed, from the project
    root. NewProblemError when it cannot be made."""
    judge = os.path.dirname(os.path.abspath(config_path))
    root = os.path.dirname(judge)
    package = package if package is not None else name.replace("_", "")
    title = title or name.replace("_", " ").capitalize()
    if not re.match(r"^[A-Za-z0-9 ,.'-]+$", title):
        raise NewProblemError(f"the title {title!r} holds characters a statement would have to escape: "
                              "letters, digits, spaces and , . ' - only")
    with open(config_path) as f:
        config_text = f.read()
    config = json.loads(config_text)
    why = check(root, config, name, package)
    if why:
        raise NewProblemError(why)
    values = {"@problem@": name, "@package@": package, "@title@": title}
    files = [(source, fill(relative, values)) for source, relative in skeleton_files(os.path.join(judge, "skeleton"))]
    limit = os.path.join("judge", name, stored_limit.FILE_NAME)
    present = [path for path in [target for _, target in files] + [limit, os.path.join("judge", name),
                                                                   os.path.join("solvers", name)]
               if os.path.exists(os.path.join(root, path))]
    if present:
        raise NewProblemError(f"{present[0]} exists already")

    written = []
    for source, target in files:
        with open(source) as f:
            text = fill(f.read(), values)
        path = os.path.join(root, target)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
        written.append(target)
    stored_limit.write_floor(os.path.join(root, limit), name, TIME_RULE["factor"], TIME_RULE["floor"], name,
                             datetime.date.today().isoformat())
    written.append(limit)
    harnesses = os.path.join(root, "fuzz", "harnesses.txt")
    with open(harnesses, "a") as f:
        f.write(HARNESS_ROW.format(harness=f"validate_{name}", dictionary="numbers", max_len="1024",
                                   libraries=f"validate_{name}_checks"))
    written.append(os.path.relpath(harnesses, root))
    entry = {"package": package, "generator": f"gen_{name}", "validator": f"validate_{name}",
             "checker": "check_tokens", "reference": name, "time_limit": TIME_RULE, "memory_mb": MEMORY_MB}
    with open(config_path, "w") as f:
        f.write(config_with_entry(config_text, name, entry))
    written.append(os.path.relpath(config_path, root))
    return written


def next_steps(name):
    return f"""next:
  cmake -S . -B build && cmake --build build -j2 && python3 judge/run.py --problem {name}
then replace the skeleton's task (the sum of n integers) with the problem's own, as
judge/README.md ("Adding a problem") lists it: the statement, the validator's checks,
the generator, the plan, the solvers and their expected verdicts."""
