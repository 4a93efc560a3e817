"""The table of hostile and careless solutions (tests/hostile/cases.txt),
each judged as a --solution of the fixture problem "double the number",
with the sandbox (HOSTILE_SANDBOX=1, the default; needs bubblewrap) or with
limits only (HOSTILE_SANDBOX=0), the figures by control groups (the test
fails where none can be made). Each row is judged in one run with a fair
solution after it. Checks every row's verdict on every test, that none of
its processes is left, that no output on disk passes the output limit,
that the fair solution is accepted on every test, in that run and again
from the cache, and, with the sandbox, that the tests, answers and cache
entries are as they were. Run from judge/ as tests.test_hostile."""

import csv
import hashlib
import json
import os
import shutil
import tempfile
import time
import unittest

from runner import plans, report
from runner.launch import cgroups, sandbox
from runner.judging import run_problems
from runner.records import Settings, Solver
from runner.progress import Progress
from runner.result_cache import ChangedFile, ResultCache
from runner.solution import compile_command_of, compile_cpp
from tests.test_kit_runs import make_fixture

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "hostile")
SANDBOXED = os.environ.get("HOSTILE_SANDBOX", "1") == "1"
OUTPUT_MB = 1
# Memory that is touched for the first time costs 10 to 35 us of CPU time a
# page on some virtual machines (CI's among them), so reaching a limit of
# 256 MB can take more than a second: the memory limit is small and the
# time limit generous, so that the memory rows end by memory, not by time.
MEMORY_MB = 64
TIME_LIMIT = 1.0
ANSWERS = {"01.in": "1\n", "01.ans": "2\n", "02.in": "2\n", "02.ans": "4\n"}


def read_cases():
    """[(program, verdict with the sandbox, verdict with limits only, what it does)]"""
    cases = []
    with open(os.path.join(HERE, "cases.txt")) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                program, boxed, limits_only, what = line.split(None, 3)
                cases.append((program, boxed, limits_only, what.strip()))
    return cases


def digests(folder):
    """path -> sha256 of every file below folder."""
    found = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                found[path] = hashlib.sha256(f.read()).hexdigest()
    return found


def processes_running(word, settle=2.0):
    """Pids of the live processes whose command line holds word, once those
    being killed have had settle seconds to go."""
    deadline = time.monotonic() + settle
    while True:
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    if word.encode() in f.read():
                        found.append(int(pid))
            except OSError:
                pass
        if not found or time.monotonic() > deadline:
            return found
        time.sleep(0.05)


class HostileSolutions(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if SANDBOXED:
            why = sandbox.probe()
            if why:
                raise AssertionError(f"{why}: this test needs bubblewrap (Debian package bubblewrap)")
        if cgroups.why_not():
            raise AssertionError(f"{cgroups.why_not()}: this test needs control groups (run as root, or delegated)")
        cls.dir = tempfile.TemporaryDirectory()
        config_path, cls.programs = make_fixture(cls.dir.name, TIME_LIMIT)
        with open(config_path) as f:
            config = json.load(f)
        config["problems"]["double"]["output_mb"] = OUTPUT_MB
        config["problems"]["double"]["memory_mb"] = MEMORY_MB
        with open(config_path, "w") as f:
            json.dump(config, f)
        with open(os.path.join(cls.dir.name, "double", "plan.txt"), "w") as f:
            f.write("gen -n 1\ngen -n 2\n")
        cls.problem = plans.load_problems(config_path)["double"]
        cls.work = os.path.join(cls.dir.name, "work")
        cls.cache = os.path.join(cls.work, ".cache")

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def command(self, program, folder=HERE):
        """The command of a copy named after this test process, so that its
        processes are told from those of a run of this test beside it."""
        stem, suffix = os.path.splitext(program)
        path = os.path.join(self.dir.name, f"{stem}_{os.getpid()}{suffix}")
        shutil.copy(os.path.join(folder, program), path)
        if program.endswith(".py"):
            return [os.path.realpath(os.sys.executable), path]
        binary = path[:-len(".cpp")]
        status, messages = compile_cpp(compile_command_of(), path, binary)
        self.assertEqual(0, status, messages)
        return [binary]

    def judge(self, program):
        """The results of the row's program and of the fair solution judged after it in the same run."""
        runs, _ = self.run_solvers([Solver(program, self.command(program), None), self.fair()])
        return runs

    def fair(self):
        return Solver("fair", [os.path.join(self.programs, "double")], None)

    def run_solvers(self, solvers, jobs=1):
        """(runs, the run's cache) of the solvers judged one after the other."""
        cache = ResultCache(self.cache)
        settings = Settings(bin_dirs=[self.programs], work_dir=self.work, jobs=jobs, quick=False, time_limits=True,
                            memory_limits=True, guard_seconds=20.0, solutions=solvers, cache=cache,
                            sandbox=SANDBOXED)
        runs = run_problems([self.problem], settings, Progress(open(os.devnull, "w")))
        self.assertEqual([], runs[0].errors)
        return runs, cache

    def run_solver(self, solver):
        return self.run_solvers([solver], jobs=2)[0]

    def test_every_row_gets_its_verdict_and_leaves_nothing_behind(self):
        # Tests, answers and their cache entries made once, with the fair solution's verdicts.
        self.run_solver(self.fair())
        for program, boxed, limits_only, what in read_cases():
            with self.subTest(program, what=what):
                expected = boxed if SANDBOXED else limits_only
                kept_before = digests(self.cache)
                if expected == "fault":
                    # The run ends on the changed answers: one line, no verdict.
                    with self.assertRaisesRegex(ChangedFile, r"/double/0[12]\.ans changed during the run"):
                        self.judge(program)
                    self.assertEqual([], processes_running(f"{os.path.splitext(program)[0]}_{os.getpid()}"))
                    continue
                runs = self.judge(program)
                got = [(r.test, r.verdict) for r in runs[0].results if r.solver == program]
                self.assertEqual(2, len(got))
                self.assertEqual([("01", expected), ("02", expected)], got, [r.message for r in runs[0].results])
                self.assertEqual([], processes_running(f"{os.path.splitext(program)[0]}_{os.getpid()}"))
                out = os.path.join(self.work, "double", "out")
                for test in ("01", "02"):
                    base = os.path.join(out, f"{program}.{test}.out")
                    written = os.path.getsize(base) + os.path.getsize(base + ".err")
                    self.assertLessEqual(written, OUTPUT_MB << 20)
                # A result is kept only when it may be: never a run the wall clock stopped.
                after = digests(self.cache)
                kept = [path for path in after if path not in kept_before and "/verdict/" in path]
                self.assertEqual(sum(r.keep for r in runs[0].results if r.solver == program), len(kept))
                if program == "sleeper.py":
                    self.assertEqual([False, False], [r.keep for r in runs[0].results if r.solver == program])
                if SANDBOXED:
                    for name, text in ANSWERS.items():
                        with open(os.path.join(self.work, "double", name)) as f:
                            self.assertEqual(text, f.read(), name)
                    self.assertEqual(kept_before, {path: after.get(path) for path in kept_before})
                # Whatever the row did, the fair solution after it is accepted, and again from the cache.
                fair = [(r.test, r.verdict) for r in runs[0].results if r.solver == "fair"]
                self.assertEqual([("01", "AC"), ("02", "AC")], fair)
                again, cache = self.run_solvers([self.fair()])
                self.assertEqual([("01", "AC"), ("02", "AC")], [(r.test, r.verdict) for r in again[0].results])
                self.assertEqual(0, cache.counts["verdict"][1], "the fair verdicts are judged again, not reused")

    def test_bytes_that_are_not_text_are_escaped_in_the_results(self):
        # A copy, so that the table's row is judged there, not taken from the cache.
        shutil.copy(os.path.join(HERE, "binary_noise.py"), os.path.join(self.dir.name, "noise.py"))
        runs = self.run_solver(Solver("noise.py", self.command("noise.py", self.dir.name), None))
        message = runs[0].results[0].message
        self.assertIn("\\x00\\x01", message)
        self.assertTrue(message.isprintable(), message)
        path = os.path.join(self.dir.name, "results.csv")
        report.write_results(path, runs, {"kit": "-", "date": "-", "cores": 1, "profile": "full", "problems": {}})
        records, _ = report.read_results(path)
        self.assertEqual(message, records[0]["message"])
        with open(path, newline="") as f:
            self.assertEqual(2, len(list(csv.DictReader(line for line in f if not line.startswith("#")))))


if __name__ == "__main__":
    unittest.main()
