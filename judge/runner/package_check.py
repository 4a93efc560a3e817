"""Checks contest packages in the open problem package format (legacy
version) from their own files alone, as a contest system would take them:
compiles the input validators, the output validator and every submission,
validates every test (and rejects corrupted copies), feeds every answer to
the output validator, compiles the statement with LuaLaTeX, and judges every
submission test by test up to its first failure (samples first, then secret
tests in name order) under the limits problem.yaml implies. Exit status 1
when anything does not hold, such as a submission whose verdict is not its
folder's. Costs one compile per program and one run per submission and test
up to the first failure."""

import hashlib
import math
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import zipfile
from concurrent.futures import ThreadPoolExecutor

from .arguments import positive_int

COMPILE = ["g++", "-g", "-O2", "-std=gnu++23", "-static"]
COMPILE_LIBS = ["-lrt", "-Wl,--whole-archive", "-lpthread", "-Wl,--no-whole-archive"]
ACCEPT, REJECT = 42, 43
FOLDERS = {"accepted": "AC", "wrong_answer": "WA", "time_limit_exceeded": "TLE", "run_time_error": "RTE"}
DEFAULT_MULTIPLIER, DEFAULT_MARGIN, DEFAULT_MEMORY_MB = 5.0, 2.0, 2048
STATEMENT_WRAPPER = r"""\documentclass{article}
\newcommand{\problemname}[1]{\section*{#1}}
\begin{document}
\input{%s}
\end{document}
"""


class PackageError(Exception):
    pass


def add_arguments(parser):
    parser.add_argument("packages", nargs="+", help="a problem folder or zip, or a folder holding them")
    parser.add_argument("--jobs", type=positive_int, default=2, help="programs run at once")
    parser.add_argument("--cache-dir", help="keep compiled programs here between checks")
    parser.add_argument("--lenient-time-limits", action="store_true",
                        help="a time_limit_exceeded/ submission accepted on every test passes "
                             "(packages of small tests that cannot show a time limit)")


# ---- problem.yaml: the flat subset of YAML the format's files use.

def parse_yaml(text):
    root, stack = {}, [(-1, None)]
    stack[0] = (-1, root)
    for raw in text.splitlines():
        line = raw.split(" #")[0].rstrip() if not raw.lstrip().startswith("#") else ""
        if not line.strip():
            continue
        indent = len(line) - len(line.lstrip())
        key, sep, value = line.strip().partition(":")
        if not sep:
            raise PackageError(f"problem.yaml: cannot read the line {raw!r}")
        while stack[-1][0] >= indent:
            stack.pop()
        parent = stack[-1][1]
        value = value.strip()
        if not value:
            parent[key] = {}
            stack.append((indent, parent[key]))
        else:
            if len(value) >= 2 and value[0] == value[-1] and value[0] in "'\"":
                value = value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
            parent[key] = value
    return root


KNOWN_KEYS = {"type", "name", "uuid", "author", "source", "source_url", "license", "rights_owner", "limits",
              "validation", "validator_flags", "grading", "keywords"}
KNOWN_LIMITS = {"time_multiplier", "time_safety_margin", "memory", "output", "code", "compilation_time",
                "compilation_memory", "validation_time", "validation_memory", "validation_output"}


# ---- running programs

class Run:
    def __init__(self, status, cpu, memory_kb, timed_out, signal_number):
        self.status, self.cpu, self.memory_kb = status, cpu, memory_kb
        self.timed_out, self.signal = timed_out, signal_number


def run(command, stdin_path, stdout_path, cpu_limit=None, memory_mb=None, wall_limit=600.0, stderr_path=None):
    """Runs a program with the CPU time and address space limits; its own
    CPU time and peak memory come from the kernel's accounting."""
    def limits():
        if cpu_limit is not None:
            seconds = int(math.ceil(cpu_limit)) + 1
            resource.setrlimit(resource.RLIMIT_CPU, (seconds, seconds + 1))
        if memory_mb is not None:
            # The resident peak is judged; the address space is capped at
            # twice the limit only to stop runaway allocations.
            size = 2 * memory_mb * 1024 * 1024
            resource.setrlimit(resource.RLIMIT_AS, (size, size))
        resource.setrlimit(resource.RLIMIT_STACK, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
    with open(stdin_path, "rb") as fin, open(stdout_path, "wb") as fout, \
            open(stderr_path or os.devnull, "wb") as ferr:
        process = subprocess.Popen(command, stdin=fin, stdout=fout, stderr=ferr, preexec_fn=limits)
        timer = threading.Timer(wall_limit, lambda: process.kill())
        timer.start()
        try:
            _, status, usage = os.wait4(process.pid, 0)
        finally:
            timer.cancel()
        process.returncode = 0  # reaped above
    cpu = usage.ru_utime + usage.ru_stime
    if os.WIFSIGNALED(status):
        number = os.WTERMSIG(status)
        over = number in (signal.SIGXCPU, signal.SIGKILL) and cpu_limit is not None
        return Run(None, cpu, usage.ru_maxrss, over or (cpu_limit is not None and cpu > cpu_limit), number)
    return Run(os.WEXITSTATUS(status), cpu, usage.ru_maxrss, cpu_limit is not None and cpu > cpu_limit, None)


def compile_program(source, cache_dir, scratch):
    """The path of the compiled program (or a PackageError with the
    compiler's first lines)."""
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


def _compiled_or_fault(source, cache_dir, scratch):
    """(binary, None), or (None, why it does not compile)."""
    try:
        return compile_program(source, cache_dir, scratch), None
    except PackageError as e:
        return None, str(e)


# ---- judging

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


class Problem:
    def __init__(self, folder):
        self.folder = folder
        self.name = os.path.basename(os.path.normpath(folder))
        path = os.path.join(folder, "problem.yaml")
        if not os.path.isfile(path):
            raise PackageError(f"{folder}: no problem.yaml")
        with open(path) as f:
            self.config = parse_yaml(f.read())
        unknown = set(self.config) - KNOWN_KEYS
        if unknown:
            raise PackageError(f"problem.yaml: unknown keys {', '.join(sorted(unknown))}")
        limits = self.config.get("limits", {})
        if set(limits) - KNOWN_LIMITS:
            raise PackageError(f"problem.yaml: unknown limits {', '.join(sorted(set(limits) - KNOWN_LIMITS))}")
        self.multiplier = float(limits.get("time_multiplier", DEFAULT_MULTIPLIER))
        self.margin = float(limits.get("time_safety_margin", DEFAULT_MARGIN))
        self.memory_mb = int(limits.get("memory", DEFAULT_MEMORY_MB))
        self.custom = self.config.get("validation", "default").split()[0] == "custom"
        self.flags = self.config.get("validator_flags", "").split()
        self.tests = []
        for group in ("sample", "secret"):
            base = os.path.join(folder, "data", group)
            if not os.path.isdir(base):
                if group == "secret":
                    raise PackageError("no data/secret")
                continue
            names = sorted(os.listdir(base))
            stems = {os.path.splitext(n)[0] for n in names if n.endswith((".in", ".ans"))}
            for stem in sorted(stems):
                if not (os.path.isfile(os.path.join(base, stem + ".in")) and
                        os.path.isfile(os.path.join(base, stem + ".ans"))):
                    raise PackageError(f"data/{group}/{stem}: .in and .ans must come in pairs")
                self.tests.append((f"{group}/{stem}", os.path.join(base, stem)))


def judge_output(problem, programs, test_base, output_path, scratch):
    """(accepted, message) of one output."""
    if problem.custom:
        feedback = tempfile.mkdtemp(dir=scratch)
        done = run([programs["output_validator"], test_base + ".in", test_base + ".ans", feedback + "/"],
                   output_path, os.devnull)
        message = ""
        path = os.path.join(feedback, "judgemessage.txt")
        if os.path.exists(path):
            with open(path) as f:
                message = f.read().strip()
        shutil.rmtree(feedback, ignore_errors=True)
        if done.status not in (ACCEPT, REJECT):
            raise PackageError(f"output validator failed on {test_base} (status {done.status}): {message}")
        return done.status == ACCEPT, message
    with open(test_base + ".ans", "rb") as a, open(output_path, "rb") as o:
        return compare_tokens(a.read(), o.read(), problem.flags)


def judge_submission(problem, programs, binary, time_limit, scratch, stop_at_first=True):
    """(verdict, test, cpu of the slowest accepted test, message): the
    first failing test's verdict, or AC."""
    slowest = 0.0
    for name, base in problem.tests:
        out = tempfile.NamedTemporaryFile(dir=scratch, delete=False).name
        err = out + ".err"
        done = run([binary], base + ".in", out, cpu_limit=time_limit, memory_mb=problem.memory_mb,
                   wall_limit=3 * (time_limit or 60) + 10, stderr_path=err)
        try:
            if done.timed_out:
                return "TLE", name, slowest, f"{done.cpu:.2f}s"
            if done.memory_kb > problem.memory_mb * 1024:
                return "RTE", name, slowest, f"{done.memory_kb // 1024} MB"
            if done.status != 0:
                how = f"signal {done.signal}" if done.signal else f"exit {done.status}"
                return "RTE", name, slowest, how
            accepted, message = judge_output(problem, programs, base, out, scratch)
            if not accepted:
                return "WA", name, slowest, message
            slowest = max(slowest, done.cpu)
        finally:
            for path in (out, err):
                if os.path.exists(path):
                    os.remove(path)
    return "AC", None, slowest, ""


def parallel(jobs, tasks):
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(lambda task: task(), tasks))


CORRUPTIONS = [
    ("junk line at the end", lambda data: data + b"junk\n"),
    ("carriage returns", lambda data: data.replace(b"\n", b"\r\n")),
    ("no final line feed", lambda data: data.rstrip(b"\n")),
    ("a leading space", lambda data: b" " + data),
    ("empty", lambda data: b""),
]


NAME = re.compile(r"^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$")


def text_file_faults(problem):
    """Test names the format allows; test files that end with a line feed
    and hold no carriage return."""
    faults = []
    for name, base in problem.tests:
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


def check_statement(problem, scratch, say):
    folder = os.path.join(problem.folder, "problem_statement")
    statements = sorted(f for f in os.listdir(folder) if f.startswith("problem") and f.endswith(".tex")) \
        if os.path.isdir(folder) else []
    if not statements:
        raise PackageError("no problem_statement/problem.<lang>.tex")
    for name in statements:
        work = tempfile.mkdtemp(dir=scratch)
        with open(os.path.join(work, "wrapper.tex"), "w") as f:
            f.write(STATEMENT_WRAPPER % os.path.abspath(os.path.join(folder, name)).replace("\\", "/"))
        done = subprocess.run(["lualatex", "-interaction=nonstopmode", "-halt-on-error", "wrapper.tex"],
                              cwd=work, capture_output=True, text=True, errors="replace")
        errors = [line for line in done.stdout.splitlines() if line.startswith("!")]
        if done.returncode != 0 or errors or not os.path.exists(os.path.join(work, "wrapper.pdf")):
            raise PackageError(f"problem_statement/{name} does not compile: {' | '.join(errors[:3]) or done.returncode}")
        say(f"  statement {name} compiles")


def check_problem(problem, settings, scratch, say):
    """Returns the list of faults found."""
    faults = []
    folder = problem.folder
    try:
        check_statement(problem, scratch, say)
    except PackageError as e:
        faults.append(str(e))
    validators = sorted(os.path.join(folder, "input_validators", v)
                        for v in os.listdir(os.path.join(folder, "input_validators"))) \
        if os.path.isdir(os.path.join(folder, "input_validators")) else []
    if not validators:
        raise PackageError("no input_validators/")
    output_validators = sorted(os.path.join(folder, "output_validators", v)
                               for v in os.listdir(os.path.join(folder, "output_validators"))) \
        if os.path.isdir(os.path.join(folder, "output_validators")) else []
    if problem.custom != bool(output_validators) or len(output_validators) > 1:
        raise PackageError("validation: custom needs exactly one output validator, default none")
    submissions = []
    for where in sorted(os.listdir(os.path.join(folder, "submissions"))):
        if where not in FOLDERS:
            continue
        for entry in sorted(os.listdir(os.path.join(folder, "submissions", where))):
            submissions.append((where, entry, os.path.join(folder, "submissions", where, entry)))
    if not any(where == "accepted" for where, _, _ in submissions):
        faults.append("no submission in submissions/accepted")

    # Every program that does not compile is a fault; the rest are checked.
    sources = validators + output_validators + [path for _, _, path in submissions]
    compiled = parallel(settings.jobs, [lambda s=s: _compiled_or_fault(s, settings.cache_dir, scratch)
                                        for s in sources])
    binaries = {s: binary for s, (binary, _) in zip(sources, compiled) if binary}
    faults += [fault for _, fault in compiled if fault]
    say(f"  {len(binaries)} of {len(sources)} programs compile")
    if any(v not in binaries for v in validators + output_validators):
        return faults   # nothing can be validated or judged without them
    submissions = [s for s in submissions if s[2] in binaries]
    programs = {"output_validator": binaries[output_validators[0]] if output_validators else None}

    # Every test must pass every validator; corrupted copies must not.
    for validator in validators:
        def validate(base, binary=binaries[validator]):
            return run([binary], base + ".in", os.devnull).status
        statuses = parallel(settings.jobs, [lambda b=b: validate(b) for _, b in problem.tests])
        for (name, _), status in zip(problem.tests, statuses):
            if status != ACCEPT:
                faults.append(f"{os.path.basename(validator)} rejects {name}.in (status {status})")
        with open(problem.tests[-1][1] + ".in", "rb") as f:
            original = f.read()
        for what, corrupt in CORRUPTIONS:
            path = os.path.join(scratch, "corrupt.in")
            with open(path, "wb") as f:
                f.write(corrupt(original))
            status = run([binaries[validator]], path, os.devnull).status
            if status != REJECT:
                faults.append(f"{os.path.basename(validator)} gives status {status} on a corrupted test ({what}), "
                              f"not {REJECT}")
    say(f"  {len(problem.tests)} tests valid, {len(CORRUPTIONS)} corrupted copies rejected")
    faults += text_file_faults(problem)
    for name, base in problem.tests:
        accepted, message = judge_output(problem, programs, base, base + ".ans", scratch)
        if not accepted:
            faults.append(f"the output validator rejects {name}.ans: {message}")
    say("  every answer passes the output validator")

    # The time limit: slowest accepted submission x multiplier, whole seconds.
    accepted = [s for s in submissions if s[0] == "accepted"]
    if not accepted:
        return faults   # no time limit without an accepted submission
    first_runs = parallel(settings.jobs, [lambda s=s: judge_submission(problem, programs, binaries[s[2]], None, scratch)
                                          for s in accepted])
    slowest = max(r[2] for r in first_runs)
    limit = max(1, math.ceil(slowest * problem.multiplier - 1e-9))
    say(f"  time limit {limit}s = slowest accepted {slowest:.2f}s x {problem.multiplier:g} rounded up; "
        f"memory {problem.memory_mb} MB")
    verdicts = parallel(settings.jobs, [lambda s=s: judge_submission(problem, programs, binaries[s[2]], limit, scratch)
                                        for s in submissions])
    for (where, entry, path), (verdict, test, _, message) in zip(submissions, verdicts):
        want = FOLDERS[where]
        met = verdict == want
        note = ""
        if not met and where == "time_limit_exceeded" and verdict == "AC" and settings.lenient_time_limits:
            met, note = True, " (no test here is large enough to show it)"
        if met and where == "time_limit_exceeded" and verdict == "TLE":
            wide = judge_submission(problem, programs, binaries[path], limit * problem.margin, scratch)
            if wide[0] != "TLE":
                note = f" (warning: {wide[0]} at {limit * problem.margin:g}s: sensitive to the time limit)"
        shown = verdict + (f" on {test}: {message}" if test else "")
        say(f"  {where}/{entry}: {shown}{note}" + ("" if met else f"  EXPECTED {want}"))
        if not met:
            faults.append(f"{where}/{entry}: {verdict} on {test}, expected {want}")
    return faults


def package_folders(paths, scratch):
    """[(the name to show, the folder to check)]: a zip is unpacked into
    scratch but shown by its own path."""
    folders = []
    for index, path in enumerate(paths):
        if os.path.isfile(path) and path.endswith(".zip"):
            target = os.path.join(scratch, "unzipped", f"{index}", os.path.splitext(os.path.basename(path))[0])
            with zipfile.ZipFile(path) as z:
                z.extractall(target)
            folders.append((path, target))
        elif os.path.isfile(os.path.join(path, "problem.yaml")):
            folders.append((path, path))
        elif os.path.isdir(path):
            inner = sorted(os.path.join(path, d) for d in os.listdir(path)
                           if os.path.isfile(os.path.join(path, d, "problem.yaml")))
            if not inner:
                raise PackageError(f"{path} holds no package (no problem.yaml)")
            folders.extend((folder, folder) for folder in inner)
        else:
            raise PackageError(f"{path} is not a package folder or zip")
    return folders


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
    if args.cache_dir:
        os.makedirs(args.cache_dir, exist_ok=True)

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
        for shown, folder in folders:
            say(f"== {shown}")
            work = tempfile.mkdtemp(dir=scratch)
            try:
                faults = check_problem(Problem(folder), args, work, say)
            except (PackageError, OSError, ValueError) as e:
                faults = [str(e)]
            for fault in faults:
                say(f"  FAULT {fault}")
            if faults:
                failed.append(os.path.basename(shown))
            shutil.rmtree(work, ignore_errors=True)
    say(f"{'packages hold' if not failed else 'PACKAGES FAIL: ' + ', '.join(failed)} "
        f"({time.monotonic() - started:.0f}s)")
    return 1 if failed else 0
