"""Writes one program of the build as a single self-contained C++ source.

    python3 tools/amalgamate.py [--build-dir build] [--define NAME[=VALUE]] TARGET [-o FILE]

The program's own sources and their include directories and definitions come
from the build's compile_commands.json (CMAKE_EXPORT_COMPILE_COMMANDS, which
the project turns on). Every project header reached through #include "..."
is inlined once, where it is first included, so headers come in dependency
order; the compiled source beside an inlined header (x.cpp beside x.hpp, the
header's library) is appended after the program's own sources, processed the
same way. Standard headers stay as #include <...>, each once. Linear in the
total size of the sources."""

import argparse
import json
import os
import re
import shlex
import sys

from ..paths import ROOT  # the project's root, which the sources' origins are named from

INCLUDE_QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
INCLUDE_ANGLED = re.compile(r'^\s*#\s*include\s*<([^>]+)>')
PRAGMA_ONCE = re.compile(r'^\s*#\s*pragma\s+once\b')
SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx")
HEADER_SUFFIXES = (".hpp", ".h", ".hh", ".hxx")


class AmalgamationError(Exception):
    pass


class CompileEntry:
    """One compile command: the source, its include directories, its
    definitions, and the target whose object it makes."""

    def __init__(self, entry):
        directory = entry["directory"]
        words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        self.source = os.path.realpath(os.path.join(directory, entry["file"]))
        self.include_dirs, self.definitions = [], []
        output = entry.get("output")
        i = 0
        while i < len(words):
            word = words[i]
            value = None
            for flag in ("-I", "-iquote", "-D", "-o"):
                if word == flag and i + 1 < len(words):
                    value, i = words[i + 1], i + 1
                elif word.startswith(flag) and len(word) > len(flag) and flag != "-o":
                    value = word[len(flag):]
                if value is not None:
                    if flag == "-D":
                        self.definitions.append(value)
                    elif flag == "-o":
                        output = value
                    else:
                        self.include_dirs.append(os.path.realpath(os.path.join(directory, value)))
                    break
            i += 1
        self.target = None
        match = re.search(r"CMakeFiles/([^/]+)\.dir/", output or "")
        if match:
            self.target = match.group(1)


def load_compile_commands(build_dir):
    path = os.path.join(build_dir, "compile_commands.json")
    try:
        with open(path) as f:
            return [CompileEntry(e) for e in json.load(f)]
    except OSError as e:
        raise AmalgamationError(f"cannot read {path}: {e.strerror} (configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON)")


class Amalgamation:
    def __init__(self, entries, root):
        self.root = root
        self.by_source = {}
        for e in entries:
            self.by_source.setdefault(e.source, e)
        self.inlined = set()        # real paths of files already written
        self.angled = set()         # standard headers already included
        self.pending = []           # library sources still to append
        self.lines = []
        self.origins = []           # per line: (file label, line number), or None for a line made here

    def _add(self, line, origin=None):
        self.lines.append(line)
        self.origins.append(origin)

    def _label(self, path):
        relative = os.path.relpath(path, self.root)
        return os.path.basename(path) if relative.startswith("..") else relative

    def _resolve(self, name, including_dir, include_dirs):
        # The quoted form looks beside the including file first, then along
        # the include path, as the compiler does.
        for base in [including_dir] + include_dirs:
            candidate = os.path.join(base, name)
            if os.path.isfile(candidate):
                return os.path.realpath(candidate)
        return None

    def _library_source(self, header):
        stem, suffix = os.path.splitext(header)
        if suffix not in HEADER_SUFFIXES:
            return None
        for source_suffix in SOURCE_SUFFIXES:
            candidate = stem + source_suffix
            if candidate in self.by_source:
                return candidate
        return None

    def _emit(self, path, include_dirs):
        self.inlined.add(path)
        label = self._label(path)
        self._add(f"// ---- {label}\n")
        with open(path) as f:
            text = f.read()
        for number, line in enumerate(text.splitlines(keepends=True), 1):
            if PRAGMA_ONCE.match(line):
                continue
            angled = INCLUDE_ANGLED.match(line)
            if angled:
                if angled.group(1) not in self.angled:
                    self.angled.add(angled.group(1))
                    self._add(f"#include <{angled.group(1)}>\n")
                continue
            quoted = INCLUDE_QUOTED.match(line)
            if not quoted:
                self._add(line, (label, number))
                continue
            found = self._resolve(quoted.group(1), os.path.dirname(path), include_dirs)
            if found is None:
                raise AmalgamationError(f"{self._label(path)}: cannot find \"{quoted.group(1)}\" on the include path")
            if found in self.inlined:
                continue
            self._emit(found, include_dirs)
            library = self._library_source(found)
            if library and library not in self.inlined and library not in self.pending:
                self.pending.append(library)
        if not text.endswith("\n"):
            self.lines[-1] += "\n"

    def add_sources(self, sources):
        for source in sources:
            self._emit(source, self.by_source[source].include_dirs)
        while self.pending:
            library = self.pending.pop(0)
            if library not in self.inlined:
                self._emit(library, self.by_source[library].include_dirs)


def define_line(definition):
    name, has_value, value = definition.partition("=")
    return f"#define {name} {value if has_value else '1'}\n"


def amalgamate(build_dir, target, defines=(), root=None):
    """The single source of TARGET as text."""
    lines, _ = amalgamate_lines(build_dir, target, defines, root)
    return "".join(lines)


def amalgamate_lines(build_dir, target, defines=(), root=None):
    """The single source of TARGET as lines, each ending in a line feed, and
    where each line comes from: (the file's path from the project root, its
    line number), or None for a line this tool wrote."""
    root = os.path.realpath(root or ROOT)
    entries = load_compile_commands(build_dir)
    own = [e for e in entries if e.target == target]
    if not own:
        raise AmalgamationError(f"no target {target} in {os.path.join(build_dir, 'compile_commands.json')}")
    work = Amalgamation(entries, root)
    header = [f"// {target}: the whole program in one source file, made by tools/amalgamate.py.\n"]
    definitions = list(dict.fromkeys(d for e in own for d in e.definitions)) + list(defines)
    header += [define_line(d) for d in definitions]
    work.add_sources([e.source for e in own])
    return header + work.lines, [None] * len(header) + work.origins


def main(argv):
    parser = argparse.ArgumentParser(prog="tools/amalgamate.py", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("target", help="a program target of the build, such as quenby_ok")
    parser.add_argument("-o", "--output", help="default: standard output")
    parser.add_argument("--build-dir", default="build")
    parser.add_argument("--define", action="append", default=[], help="NAME or NAME=VALUE, defined before all code")
    args = parser.parse_args(argv)
    try:
        text = amalgamate(args.build_dir, args.target, args.define)
    except (AmalgamationError, OSError) as e:
        print(f"amalgamate: {e}", file=sys.stderr)
        return 1
    if args.output:
        with open(args.output, "w") as f:
            f.write(text)
    else:
        sys.stdout.write(text)
    return 0

