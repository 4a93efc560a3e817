"""Compiling and running a package's programs as a contest system does:
the format's compile command, every run through the kit's launcher
(process.run_program under kit_run: CPU time and memory of the program
alone, the same limits as the verdict runs), the default output
comparison and the output validator's calling convention."""

import hashlib
import os
import re
import shutil
import subprocess
import tempfile
import threading
from dataclasses import dataclass

from .reading import ACCEPT, REJECT, PackageError
from ..launch.process import run_program

COMPILE = ["g++", "-g", "-O2", "-std=gnu++23", "-static"]
COMPILE_LIBS = ["-lrt", "-Wl,--whole-archive", "-lpthread", "-Wl,--no-whole-archive"]
# Validators and output validators get this long.
TOOL_WALL = 600.0


def compile_program(source, cache_dir, scratch):
    """The path of the compiled program (or a PackageError with the
    compiler's first lines); source: one file, a folder of sources, or a
    list of files compiled together."""
    if isinstance(source, list):
        files = source
        missing = [f for f in files if not os.path.isfile(f)]
        if missing:
            raise PackageError(f"{', '.join(missing)}: no such source")
        source = files[0]
    else:
        files = [source] if os.path.isfile(source) else sorted(
            os.path.join(source, f) for f in os.listdir(source) if f.endswith((".cpp", ".cc", ".cxx")))
    if not files:
        raise PackageError(f"{source}: no C++ source")
    digest = hashlib.sha256(" ".join(COMPILE + COMPILE_LIBS).encode())
    for f in files:
        with open(f, "rb") as h:
            digest.update(h.read())
    folder = cache_dir or scratch
    binary = os.path.join(folder, digest.hexdigest()[:24])
    if os.path.exists(binary):
        return binary
    partial = binary + f".partial{threading.get_ident()}"
    done = subprocess.run(COMPILE + ["-o", partial] + files + COMPILE_LIBS, capture_output=True, text=True)
    if done.returncode != 0:
        raise PackageError(f"{source} does not compile: " + " | ".join(done.stderr.splitlines()[:3]))
    os.replace(partial, binary)
    return binary


def run_tool(launcher, argv, stdin_path, scratch):
    """The exit status of a validator (None when a signal ended it)."""
    err = tempfile.NamedTemporaryFile(dir=scratch, delete=False).name
    try:
        # The package's own judging programs, given files and a feedback
        # folder by path: run with the limits only, as the kit's checkers are.
        return run_program(launcher, argv, stdin_path, os.devnull, err, TOOL_WALL, sandbox=False).exit_code
    finally:
        os.remove(err)


def compare_tokens(answer, output, flags):
    """The format's default output comparison: whitespace-separated tokens,
    case-insensitive unless case_sensitive, any amount of whitespace unless
    space_change_sensitive; numbers within a tolerance when one is given."""
    case = "case_sensitive" in flags
    tolerance = {}
    for i, flag in enumerate(flags):
        if flag.startswith("float_") and i + 1 < len(flags):
            tolerance[flag] = float(flags[i + 1])
    want, got = answer.split(), output.split()
    if "space_change_sensitive" in flags and re.findall(rb"\s+", answer) != re.findall(rb"\s+", output):
        return False, "the whitespace differs"
    if len(want) != len(got):
        return False, f"{len(got)} tokens, expected {len(want)}"
    for i, (a, b) in enumerate(zip(want, got), 1):
        if (a == b) if case else (a.lower() == b.lower()):
            continue
        if tolerance:
            try:
                x, y = float(a), float(b)
                absolute = tolerance.get("float_absolute_tolerance", tolerance.get("float_tolerance", 0.0))
                relative = tolerance.get("float_relative_tolerance", tolerance.get("float_tolerance", 0.0))
                if abs(x - y) <= absolute or abs(x - y) <= relative * abs(x):
                    continue
            except ValueError:
                pass
        return False, f"token {i}: expected {a.decode(errors='replace')!r}, found {b.decode(errors='replace')!r}"
    return True, ""


def judge_output(package, programs, case_base, output_path, scratch):
    """(accepted, message) of one output of the case whose .in and .ans
    are at case_base."""
    if not package.custom:
        with open(case_base + ".ans", "rb") as a, open(output_path, "rb") as o:
            return compare_tokens(a.read(), o.read(), package.flags)
    feedback = tempfile.mkdtemp(dir=scratch)
    try:
        status = run_tool(programs["launcher"], [programs["output_validator"], case_base + ".in",
                                                 case_base + ".ans", feedback + "/"], output_path, scratch)
        path = os.path.join(feedback, "judgemessage.txt")
        message = ""
        if os.path.exists(path):
            with open(path, errors="replace") as f:
                message = f.read().strip()
    finally:
        shutil.rmtree(feedback, ignore_errors=True)
    if status not in (ACCEPT, REJECT):
        raise PackageError(f"the output validator fails on {case_base} (status {status}): {message}")
    return status == ACCEPT, message


@dataclass
class CaseRun:
    verdict: str      # AC, WA, TLE, RTE
    cpu: float
    message: str
    stopped: bool = False   # stopped at the CPU limit it was run under


def run_case(package, programs, binary, case_base, time_limit, stop_at, scratch):
    """One submission on one case: stopped once its CPU time passes stop_at
    (None: no limit), judged TLE above time_limit, RTE above the memory or
    output limit or on a failure, then judged by its output."""
    out = tempfile.NamedTemporaryFile(dir=scratch, delete=False).name
    err = out + ".err"
    try:
        output_limit = int(package.output_mb * 1024 * 1024)
        done = run_program(programs["launcher"], [binary], case_base + ".in", out, err,
                           3 * (stop_at or 60) + 10, 2 * package.memory_mb, stop_at, output_bytes=output_limit)
        cpu = done.cpu or 0.0
        stopped_for_time = done.limit in ("cpu", "wall")
        if stopped_for_time or (time_limit is not None and cpu > time_limit):
            return CaseRun("TLE", cpu, f"{cpu:.2f}s" + (" (stopped)" if stopped_for_time else ""), stopped_for_time)
        if done.limit == "memory" or (done.memory_kb is not None and done.memory_kb > package.memory_mb * 1024):
            return CaseRun("RTE", cpu, "over the memory limit" if done.memory_kb is None
                           else f"{done.memory_kb // 1024} MB of memory")
        # The format has no verdict of its own for too much output: a run error.
        if done.limit == "output" or os.path.getsize(out) + os.path.getsize(err) > output_limit:
            return CaseRun("RTE", cpu, f"more than {package.output_mb:g} MB of output")
        if not done.ok:
            return CaseRun("RTE", cpu, f"signal {done.signal}" if done.signal else f"exit {done.exit_code}")
        accepted, message = judge_output(package, programs, case_base, out, scratch)
        return CaseRun("AC" if accepted else "WA", cpu, message)
    finally:
        for path in (out, err):
            if os.path.exists(path):
                os.remove(path)


CORRUPTIONS = [
    ("junk line at the end", lambda data: data + b"junk\n"),
    ("carriage returns", lambda data: data.replace(b"\n", b"\r\n")),
    ("no final line feed", lambda data: data.rstrip(b"\n")),
    ("a leading space", lambda data: b" " + data),
    ("empty", lambda data: b""),
]
