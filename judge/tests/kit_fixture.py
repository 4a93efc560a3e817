"""A small judging kit for the runner's tests: one problem ("sums": print
the sum of n numbers) whose generator, validator, checker and solvers are
Python scripts that log every start to one file, so a test sees exactly
which programs a run started. Solvers: the reference, one wrong on tests of
more than 3 numbers, one that burns 40 ms of CPU per number (a time limit
on the largest test). The time limit is stored in judge/sums/time_limit.txt, as
calibrate writes it. Used from judge/, as tests.kit_fixture."""

import dataclasses
import io
import json
import os
import re
import shutil
import sys
import tempfile
import textwrap

from runner import stored_limit, plans
from runner.judging import run_problems
from runner.records import Settings
from runner.progress import Progress

# The one line the kit prints when it cannot make a sandbox (bubblewrap
# missing, no namespaces) before it runs solutions with limits only: a test
# of the kit's messages holds with it and without.
SANDBOX_NOTICE = re.compile(r"judge/run\.py: .*; programs run with limits only \(no sandbox\)")


def kit_messages(err):
    """The lines of the kit's standard error, the sandbox notice left out."""
    return [line for line in err.splitlines() if not SANDBOX_NOTICE.fullmatch(line)]


# The kit's launcher, as built; CTest passes its folder.
LAUNCHER = os.path.join(os.environ.get("KIT_BIN", os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "build", "judge", "bin")), "kit_run")

PLAN = """\
gen -n 1
gen -n 2 -first 5
gen -n 5    # wrong from here on
gen -n 30   # too slow for sum_slow
"""
EXPECTED = """\
sum_ref accepted
sum_wrong wrong-answer
sum_slow time-limit
"""
TIME_FLOOR = 0.5    # seconds; far over the reference and sum_slow up to 5 numbers, so this is the limit
# The stored limit: the floor, as calibrate stores it from the reference's (tiny) times.
STORED = stored_limit.StoredLimits(time_limit=TIME_FLOOR, factor=1, floor=TIME_FLOOR, reference="sum_ref",
                             date="2026-01-01", cores=2, runs=1, times={t: 0.02 for t in ("01", "02", "03", "04")})

# The verdict of every solver on every test of PLAN.
VERDICTS = {("sum_ref", t): "AC" for t in ("01", "02", "03", "04")}
VERDICTS.update({("sum_wrong", "01"): "AC", ("sum_wrong", "02"): "AC", ("sum_wrong", "03"): "WA",
                 ("sum_wrong", "04"): "WA", ("sum_slow", "01"): "AC", ("sum_slow", "02"): "AC",
                 ("sum_slow", "03"): "AC", ("sum_slow", "04"): "TL"})

# Every program logs "<name> <arguments> < <its standard input's file name>".
HEADER = """\
import os, sys
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "log.txt"), "a") as log:
    # Without the sandbox the input is a private copy named after the file.
    given = os.path.basename(os.readlink("/proc/self/fd/0")).removeprefix("memfd:").removesuffix(" (deleted)")
    log.write(" ".join([{name!r}] + sys.argv[1:] + ["<", given]) + "\\n")
"""
PROGRAMS = {
    "gen_sums": """\
args = dict(zip(sys.argv[1::2], sys.argv[2::2]))
n, first = int(args["-n"]), int(args.get("-first", 1))
print(n)
print(*range(first, first + n))
""",
    "validate_sums": """\
lines = sys.stdin.read().split("\\n")
n = int(lines[0])
sys.exit(0 if len(lines[1].split()) == n else 1)
""",
    "check_sums": """\
files = [open(p).read().split() for p in sys.argv[1:4]]
sys.exit(0 if files[1] == files[2] else 1)
""",
    "sum_ref": """\
numbers = sys.stdin.read().split()[1:]
print(sum(map(int, numbers)))
""",
    "sum_wrong": """\
numbers = sys.stdin.read().split()[1:]
print(sum(map(int, numbers)) + (len(numbers) > 3))
""",
    "sum_slow": """\
import time
numbers = sys.stdin.read().split()[1:]
end = time.process_time() + 0.04 * len(numbers)
while time.process_time() < end:
    pass
print(sum(map(int, numbers)))
""",
}


class Kit:
    """The fixture kit in a fresh temporary folder; copy_of: a copy of
    another kit's folder, work folder and cache included."""

    def __init__(self, copy_of=None):
        self.folder = tempfile.TemporaryDirectory()
        root = self.folder.name
        self.judge = os.path.join(root, "judge")
        self.bin = os.path.join(root, "bin")
        self.work = os.path.join(root, "work")
        self.log = os.path.join(root, "log.txt")
        if copy_of:
            shutil.copytree(copy_of.folder.name, root, symlinks=True, dirs_exist_ok=True)
            return
        os.makedirs(os.path.join(self.judge, "sums"))
        os.makedirs(self.bin)
        os.symlink(LAUNCHER, os.path.join(self.bin, "kit_run"))
        for name, body in PROGRAMS.items():
            self.write_program(name, body)
        self.write("sums/plan.txt", PLAN)
        self.write("sums/expected.txt", EXPECTED)
        self.write("config.json", json.dumps({"problems": {"sums": {
            "generator": "gen_sums", "validator": "validate_sums", "checker": "check_sums", "output_validator": None,
            "reference": "sum_ref",
            "time_limit": {"factor": 1, "floor": TIME_FLOOR}, "memory_mb": 256}}}))
        self.store_limit(TIME_FLOOR)

    def close(self):
        self.folder.cleanup()

    def write(self, path, text):
        with open(os.path.join(self.judge, path), "w") as f:
            f.write(text)

    def store_limit(self, seconds):
        """Stores this time limit for the problem, as calibrate would."""
        stored_limit.write_limits(os.path.join(self.judge, "sums", stored_limit.FILE_NAME), "sums",
                            dataclasses.replace(STORED, time_limit=seconds))

    def write_program(self, name, body):
        path = os.path.join(self.bin, name)
        with open(path, "w") as f:
            f.write(f"#!{sys.executable} -S\n" + HEADER.format(name=name) + textwrap.dedent(body))
        os.chmod(path, 0o755)

    def problems(self):
        return list(plans.load_problems(os.path.join(self.judge, "config.json")).values())

    def set_output_limit(self, mb):
        with open(os.path.join(self.judge, "config.json")) as f:
            config = json.load(f)
        config["problems"]["sums"]["output_mb"] = mb
        self.write("config.json", json.dumps(config))

    def run(self, cache=None, time_limits=True, recalibrate=False, sandbox=False, quick=False):
        """One verdict run, its cache pruned after it as judge/run.py does;
        returns (runs, the programs it started as logged, settings), the
        log emptied for the next run."""
        settings = Settings(bin_dirs=[self.bin], work_dir=self.work, jobs=2, quick=quick, time_limits=time_limits,
                            memory_limits=True, guard_seconds=20.0, recalibrate=recalibrate, cache=cache,
                            sandbox=sandbox)
        runs = run_problems(self.problems(), settings, Progress(io.StringIO()))
        if cache:
            cache.prune([run.problem.name for run in runs])
        started = []
        if os.path.exists(self.log):
            with open(self.log) as f:
                started = [line.strip() for line in f]
            os.remove(self.log)
        return runs, started, settings


def verdicts(runs):
    """{(solver, test): verdict} of every result of the runs."""
    return {(r.solver, r.test): r.verdict for run in runs for r in run.results}
