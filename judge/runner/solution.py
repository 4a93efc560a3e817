"""A solution file the setter just wrote, made ready to judge: a .cpp is
compiled with the set's compile command (from the configuration), a .py
runs under the Python that runs the kit, any other executable as it is."""

import json
import os
import subprocess
import sys

from .paths import CONFIG
from .records import Solver


class SolutionError(Exception):
    pass


# The set's compile command is stated once, in the project's configuration;
# another configuration without one (a test's small kit) takes it from there.
PROJECT_CONFIG = CONFIG


def compile_command_of(config_path=PROJECT_CONFIG):
    """The set's compile command: the configuration's, else the project's."""
    with open(config_path) as f:
        command = json.load(f).get("compile")
    if command is None and os.path.abspath(config_path) != PROJECT_CONFIG:
        return compile_command_of()
    if not command:
        raise SolutionError(f"{config_path}: no compile command")
    return command


def compile_cpp(compile_command, path, binary):
    """Compiles one C++ file: (the compiler's exit status, its messages)."""
    try:
        compiled = subprocess.run(list(compile_command) + [path, "-o", binary], stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, text=True)
    except OSError as e:
        raise SolutionError(f"cannot run the compiler {compile_command[0]}: {e.strerror}")
    return compiled.returncode, compiled.stdout


def _usable(path):
    return path.endswith((".cpp", ".py")) or os.access(path, os.X_OK)


def solution_files(paths):
    """The solution files named: a file as it is, a folder as its files
    that can be judged (.cpp, .py, executables; hidden files left out), in
    name order. Raises SolutionError for a missing path or an empty
    folder."""
    files = []
    for path in paths:
        if os.path.isdir(path):
            inside = sorted(os.path.join(path, name) for name in os.listdir(path) if not name.startswith("."))
            found = [f for f in inside if os.path.isfile(f) and _usable(f)]
            if not found:
                raise SolutionError(f"{path}: no .cpp, .py or executable file in this folder")
            files += found
        elif os.path.isfile(path):
            files.append(path)
        else:
            raise SolutionError(f"no solution file {path}")
    return files


def prepare(path, kind, compile_command, work_dir):
    """The Solver for the file at path, judged against kind (None: only
    reported). A .cpp is compiled into work_dir; the compiler's messages go
    to standard error."""
    if not os.path.isfile(path):
        raise SolutionError(f"no solution file {path}")
    path = os.path.abspath(path)
    name = os.path.basename(path)
    if path.endswith(".cpp"):
        os.makedirs(work_dir, exist_ok=True)
        binary = os.path.join(work_dir, name[:-len(".cpp")])
        returncode, messages = compile_cpp(compile_command, path, binary)
        sys.stderr.write(messages)
        if returncode != 0:
            raise SolutionError(f"{name} does not compile (compiler exit {returncode})")
        return Solver(name, [binary], kind)
    if path.endswith(".py"):
        return Solver(name, [sys.executable, path], kind)
    if os.access(path, os.X_OK):
        return Solver(name, [path], kind)
    raise SolutionError(f"{path} is neither a .cpp nor a .py file nor executable")
