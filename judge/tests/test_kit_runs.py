"""Whole runs of the runner's command line on a tiny fixture problem made of
Python scripts: "double the number". Its solvers stand for the cases a
setter must hear about: one accepted but slow, one caught only just by its
time limit, one wrong on odd numbers. The stored limit is 0.2 s and the
stored reference time is far from the real one, so every warning shows."""

import contextlib
import dataclasses
import io
import json
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest
from unittest import mock

from runner import cli, stored_limit
from runner.cli import main
from runner.work_lock import holding
from tests.kit_fixture import kit_messages

# The kit's launcher, as built; CTest passes its folder.
KIT_BIN = os.environ.get("KIT_BIN", os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "build", "judge", "bin"))

# judge/runner, beside judge/run.py.
KIT_BIN_RUNNER = os.path.dirname(os.path.abspath(main.__code__.co_filename))

# Shell scripts start fastest; the two that must spend CPU time are Python
# (without site, for a quick start).
SPIN = (f"#!{sys.executable} -S\nimport time\n"
        "def spin(seconds):\n    while time.process_time() < seconds:\n        pass\n")
PROGRAMS = {
    "gen_double": "#!/bin/sh\nwhile [ $# -gt 0 ]; do [ \"$1\" = -n ] && n=$2; shift; done\n"
                  "case $n in ''|*[!0-9]*) echo \"gen_double: -n $n is not a number\" >&2; exit 1;; esac\necho $n\n",
    "validate_double": "#!/bin/sh\nread n || exit 1\ncase $n in ''|*[!0-9]*) exit 1;; esac\n",
    "check_double": "#!/bin/sh\nread answer < \"$2\"; read output < \"$3\"\n[ \"$answer\" = \"$output\" ]\n",
    "double": "#!/bin/sh\nread n\necho $((2 * n))\n",
    "double_slow": SPIN + "spin(0.15)\nprint(2 * int(input()))\n",
    "double_near": SPIN + "n = int(input())\nif n == 3:\n    spin(0.27)\nprint(2 * n)\n",
    "double_odd": "#!/bin/sh\nread n\necho $((2 * n + n % 2))\n",
}
PLAN = ("quick gen -n 1\nquick gen -n 2\ngen -n 3   # double_near spins here\nfile manual/four.txt\n")
EXPECTED = ("double accepted\ndouble_slow accepted\ndouble_near time-limit\ndouble_odd wrong-answer\n")
STORED = stored_limit.StoredLimits(time_limit=0.2, factor=2, floor=0.2, reference="double", date="2026-01-01", cores=2,
                             runs=3, times={"01": 0.02, "02": 1.0, "03": 0.02, "04": 0.02})
GOOD_SOLUTIONS = {
    "doubler.cpp": "#include <iostream>\nint main() { long long n; std::cin >> n; std::cout << 2 * n << '\\n'; }\n",
    "doubler.py": "print(2 * int(input()))\n",
    "doubler.sh": "#!/bin/sh\nread n\necho $((n * 2))\n",
}


def make_fixture(folder, time_limit=STORED.time_limit):
    """Writes the fixture's programs, configuration and problem folders;
    returns (configuration path, program folder)."""
    programs = os.path.join(folder, "bin")
    os.makedirs(programs)
    for name, body in PROGRAMS.items():
        path = os.path.join(programs, name)
        with open(path, "w") as f:
            f.write(body)
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    shutil.copy(os.path.join(KIT_BIN, "kit_run"), programs)
    problem = {"generator": "gen_double", "validator": "validate_double", "checker": "check_double",
               "output_validator": None, "reference": "double", "time_limit": {"factor": 2, "floor": 0.2}, "memory_mb": 256,
               "stress": ["-n {1..9}"]}
    config = {"problems": {"double": problem, "broken": dict(problem, stress=["-n x{1..1}"])}}
    for name, plan, expected in [("double", PLAN, EXPECTED), ("broken", "gen -n 1\ngen -n x1\n", "double accepted\n")]:
        os.makedirs(os.path.join(folder, name, "manual"))
        for file_name, text in [("plan.txt", plan), ("expected.txt", expected), ("manual/four.txt", "4\n")]:
            with open(os.path.join(folder, name, file_name), "w") as f:
                f.write(text)
    stored = dataclasses.replace(STORED, time_limit=time_limit)
    stored_limit.write_limits(os.path.join(folder, "double", "time_limit.txt"), "double", stored)
    config_path = os.path.join(folder, "config.json")
    with open(config_path, "w") as f:
        json.dump(config, f)
    return config_path, programs


class Fixture(unittest.TestCase):
    time_limit = STORED.time_limit

    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.config, cls.programs = make_fixture(cls.dir.name, cls.time_limit)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    @classmethod
    def runner(cls, *argv, programs=None):
        """(exit status, standard output, standard error) of one command;
        programs: another folder of the fixture's programs."""
        command, rest = (argv[0], argv[1:]) if argv and argv[0] in cli.COMMAND_NAMES else ("run", argv)
        options = ["--config", cls.config, "--bin-dir", programs or cls.programs,
                   "--work-dir", os.path.join(cls.dir.name, "work")]
        if command in ("run", "calibrate", "export", "mutants"):
            options += ["--jobs", "2"]
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            status = main([command] + options + list(rest))
        return status, out.getvalue(), err.getvalue()


class VerdictRun(Fixture):
    """One full run with --strict, its results file and the kill matrix."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.results = os.path.join(cls.dir.name, "results.csv")
        cls.status, cls.out, _ = cls.runner("--problem", "double", "--strict", "--kill-matrix", "--results",
                                            cls.results)

    def test_the_stored_limit_judges(self):
        self.assertIn("time limit 0.20s", self.out)
        self.assertIn("time limit stored in", self.out)
        for row in ["double_slow", "double_near", "double_odd"]:
            self.assertRegex(self.out, rf"\n{row} .* yes\n")

    def test_thin_margins_warn_and_strict_fails(self):
        warnings = [line for line in self.out.splitlines() if "warning:" in line]
        self.assertEqual(3, len(warnings), self.out)
        self.assertIn("the reference double takes", warnings[0])
        self.assertIn("calibrated 1.00s", warnings[0])
        self.assertIn("double_slow is accepted but uses", warnings[1])
        self.assertIn("double_near times out only within twice the limit", warnings[2])
        self.assertEqual(1, self.status)
        with open(self.results) as f:
            saved = f.read()
        for warning in warnings:
            self.assertIn(warning.split("warning: ")[1], saved)

    def test_results_carry_the_context(self):
        with open(self.results) as f:
            head = [line for line in f if line.startswith("#")]
        self.assertRegex(head[0], r"^# kit \S+, \d{4}-\d\d-\d\d .*, \d+ cores, full profile")
        self.assertIn("double: time limit 0.20s (stored in", head[1])
        self.assertIn("# double: solver double_odd expected wrong-answer met yes\n", head)

    def test_matrix_from_the_saved_results_is_the_runs(self):
        status, saved, _ = self.runner("matrix", "--results", self.results)
        self.assertEqual(0, status)
        from_run = self.out[self.out.index("== double: kill matrix"):self.out.index("\ncache: ")]
        self.assertEqual(from_run, saved.rstrip("\n"))
        self.assertIn("   03   TL  WA  gen -n 3  # double_near spins here", saved)
        self.assertIn("minimal test set: 1 of 4 tests:\n   03   gen -n 3", saved)

    def test_table_fits_100_columns(self):
        self.assertLessEqual(max(len(line) for line in self.out.splitlines() if "warning:" not in line), 100)


class Solutions(Fixture):
    # A Python program's start alone may take a good part of 0.2 s of CPU
    # time on a busy machine.
    time_limit = 2.0

    def write(self, name, text):
        path = os.path.join(self.dir.name, name)
        with open(path, "w") as f:
            f.write(text)
        os.chmod(path, 0o755)
        return path

    def test_each_kind_of_file_in_one_command(self):
        for name, text in GOOD_SOLUTIONS.items():
            with self.subTest(name):
                path = self.write(name, text)
                status, out, err = self.runner("--problem", "double", "--solution", path, "--expect", "accepted")
                self.assertEqual(0, status, out + err)
                self.assertRegex(out, rf"\n{name} +4 +0 .* accepted +yes\n")

    def test_without_an_expectation_the_solution_is_reported(self):
        path = self.write("odd.py", "n = int(input())\nprint(2 * n + n % 2)\n")
        status, out, _ = self.runner("--problem", "double", "--solution", path)
        self.assertEqual(0, status)
        self.assertRegex(out, r"\nodd.py +2 +2 .* \(none\) +-\n")
        status, out, _ = self.runner("--problem", "double", "--solution", path, "--expect", "accepted")
        self.assertEqual(1, status)

    def test_several_files_or_a_folder_each_one_solution(self):
        folder = os.path.join(self.dir.name, "several")
        os.makedirs(folder)
        for name, text in [("doubler.py", GOOD_SOLUTIONS["doubler.py"]), ("notes.txt", "not a solution\n"),
                           ("odd.py", "n = int(input())\nprint(2 * n + n % 2)\n")]:
            with open(os.path.join(folder, name), "w") as f:
                f.write(text)
        status, out, _ = self.runner("--problem", "double", "--solution", folder)
        self.assertEqual(0, status, out)
        self.assertRegex(out, r"\ndoubler.py +4 +0 .* \(none\) +-\nodd.py +2 +2 .* \(none\) +-\n")
        self.assertNotIn("notes.txt", out)
        # The first failure of each verdict under every solution's row.
        self.assertIn("\nodd.py ", out)
        self.assertIn("\n     first WA test 01 (gen -n 1)", out)
        self.assertIn("\nrows reported, no expectations to meet", out)
        self.assertNotIn("all expectations met", out)
        self.assertIn("report: ", out)
        self.assertIn("report-double-doubler.py-odd.py.html", out)
        status, out, _ = self.runner("--problem", "double", "--solution", os.path.join(folder, "odd.py"),
                                     os.path.join(folder, "doubler.py"), "--expect", "accepted", "-v")
        self.assertEqual(1, status, out)
        # The fixture's checker gives no reason; the kit's checkers do.
        self.assertIn("\n     WA test 01 (gen -n 1)\n     WA test 03 (gen -n 3)\ndoubler.py", out)
        self.assertIn("\nEXPECTATIONS NOT MET", out)

    def test_two_solutions_of_one_name_are_refused(self):
        for sub in ("a", "b"):
            os.makedirs(os.path.join(self.dir.name, sub), exist_ok=True)
            self.write(os.path.join(sub, "same.py"), GOOD_SOLUTIONS["doubler.py"])
        status, _, err = self.runner("--problem", "double", "--solution", os.path.join(self.dir.name, "a", "same.py"),
                                     os.path.join(self.dir.name, "b", "same.py"))
        self.assertEqual(2, status)
        self.assertIn("two solutions named same.py", err)

    def test_stress_compares_any_two_solutions(self):
        odd = self.write("odd_stress.py", "n = int(input())\nprint(2 * n + n % 2)\n")
        good = self.write("good_stress.py", GOOD_SOLUTIONS["doubler.py"])
        cases = [(["--solution", odd], 1, "odd_stress.py rejected on stress test"),
                 (["--solution", good], 0, "good_stress.py: 30 stress tests passed against double"),
                 (["--solution", good, "--against", "double_odd"], 1, "rejected on stress test"),
                 (["--solver", "double_odd", "--against", good], 1, "double_odd rejected on stress test"),
                 # The other side's answers are taken as right.
                 (["--solution", good, "--against", odd], 1, "good_stress.py rejected on stress test")]
        for argv, want, message in cases:
            with self.subTest(argv):
                status, out, err = self.runner("stress", "--problem", "double", "--seed", "3", "--count", "30", *argv)
                self.assertEqual(want, status, out + err)
                self.assertIn(message, out)

    def test_a_solution_that_does_not_compile(self):
        path = self.write("broken.cpp", "int main( {}\n")
        status, _, err = self.runner("--problem", "double", "--solution", path)
        self.assertEqual(2, status)
        self.assertIn("judge/run.py: broken.cpp does not compile", err)


class RepeatedRuns(Fixture):
    """The result cache and the report page through the command line."""

    def test_a_repeated_run_reuses_everything_and_a_solution_run_leaves_it_alone(self):
        first = self.runner("--problem", "double")
        self.assertIn("\ncache: reused 0 of 24 results", first[1])
        # A run restricted to one problem has a page of its own, and so has
        # a solution's run: neither replaces the other.
        page = os.path.join(self.dir.name, "work", "report-double.html")
        self.assertIn(f"\nreport: {page}\n", first[1].replace(os.path.relpath(page), page))
        with open(page) as f:
            kept = f.read()
        path = os.path.join(self.dir.name, "doubler.sh")
        with open(path, "w") as f:
            f.write(GOOD_SOLUTIONS["doubler.sh"])
        os.chmod(path, 0o755)
        status, out, _ = self.runner("--problem", "double", "--solution", path, "--expect", "accepted")
        self.assertEqual(0, status, out)
        self.assertTrue(os.path.isfile(os.path.join(self.dir.name, "work", "report-double-doubler.sh.html")))
        with open(page) as f:
            self.assertEqual(kept, f.read())
        self.assertFalse(os.path.exists(os.path.join(self.dir.name, "work", "report.html")))
        again = self.runner("--problem", "double")
        self.assertIn("\ncache: reused 24 of 24 results", again[1])
        # The same figures, so the same table, limits and warnings.
        table = [line for line in first[1].splitlines() if not line.startswith(("cache:", "all ", "WARN", "EXPEC"))]
        self.assertEqual(table, [line for line in again[1].splitlines()
                                 if not line.startswith(("cache:", "all ", "WARN", "EXPEC"))])
        self.assertEqual(first[0], again[0])
        fresh = self.runner("--problem", "double", "--fresh")
        self.assertIn("\ncache: fresh run, cache refreshed", fresh[1])


class Faults(Fixture):
    def test_kit_faults_are_one_line_and_status_2(self):
        missing = os.path.join(self.dir.name, "missing.csv")
        cases = [(["--problem", "nope"], "unknown problem nope"),
                 (["--problem", "double", "--solver", "nobody"], "unknown solver nobody"),
                 (["matrix", "--results", missing], f"cannot read the results file {missing}"),
                 (["--problem", "double", "--solution", missing], f"no solution file {missing}"),
                 (["--problem", "double", "--solution", self.programs + "/double", "--expect", "fast"],
                  "--expect fast: not an expectation")]
        for argv, message in cases:
            with self.subTest(argv):
                status, out, err = self.runner(*argv)
                self.assertEqual((2, ""), (status, out))
                self.assertEqual(1, len(err.splitlines()), err)
                self.assertTrue(err.startswith(f"judge/run.py: {message}"), err)

    def test_a_work_folder_in_use_is_refused_in_one_line(self):
        with holding(os.path.join(self.dir.name, "work")):
            status, out, err = self.runner("--problem", "double")
        self.assertEqual((2, ""), (status, out))
        self.assertEqual(1, len(err.splitlines()), err)
        self.assertIn("is in use by another run", err)

    def test_a_launcher_that_gives_no_figures_is_a_kit_fault_in_one_line_each(self):
        broken = os.path.join(self.dir.name, "broken_bin")
        shutil.copytree(self.programs, broken)
        os.remove(os.path.join(broken, "kit_run"))
        with open(os.path.join(broken, "kit_run"), "w") as f:
            f.write("#!/bin/sh\nexit 5\n")
        os.chmod(os.path.join(broken, "kit_run"), 0o755)
        status, out, err = self.runner("--problem", "double", "--fresh", programs=broken)
        self.assertEqual(2, status)
        self.assertNotIn("Traceback", out + err)
        self.assertIn("kit_run gave no figures (exit 5)", out)

    def test_unbuilt_programs_are_one_line_for_every_command(self):
        empty = os.path.join(self.dir.name, "empty")
        os.makedirs(empty, exist_ok=True)
        for command in [[], ["calibrate"], ["stress", "--problem", "double", "--solver", "double"], ["export"],
                        ["mutants"]]:
            with self.subTest(command), mock.patch.object(cli, "DEFAULT_BIN_DIRS", []):
                out, err = io.StringIO(), io.StringIO()
                with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
                    status = main(command + ["--config", self.config, "--bin-dir", empty,
                                             "--work-dir", os.path.join(self.dir.name, "unbuilt")])
                self.assertEqual((2, ""), (status, out.getvalue()))
                self.assertEqual(1, len(err.getvalue().splitlines()), err.getvalue())
                self.assertIn("the programs are not built: run `cmake -S . -B build", err.getvalue())

    def test_command_line_mistakes_are_one_line_and_status_2(self):
        cases = [(["exprot"], "unknown command 'exprot'; did you mean export?"),
                 (["--jobs", "0"], "argument --jobs: must be at least 1, not 0"),
                 (["--jobs", "-1"], "argument --jobs: must be at least 1, not -1"),
                 (["calibrate", "--runs", "0"], "argument --runs: must be at least 1"),
                 (["--no-such-option"], "unrecognized arguments: --no-such-option"),
                 (["stress", "--problem", "double"], "one of the arguments --solver --solution is required")]
        for argv, message in cases:
            with self.subTest(argv):
                out, err = io.StringIO(), io.StringIO()
                with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
                    try:
                        status = main(argv)
                    except SystemExit as e:
                        status = e.code
                self.assertEqual((2, ""), (status, out.getvalue()))
                self.assertEqual(1, len(err.getvalue().splitlines()), err.getvalue())
                self.assertIn(message, err.getvalue())

    def test_a_plan_line_the_generator_rejects(self):
        status, out, _ = self.runner("--problem", "broken")
        self.assertEqual(2, status)
        self.assertIn("ERROR test 02 (plan.txt line 2: gen -n x1): the generator rejects it (exit 1): "
                      "gen_double: -n x1 is not a number", out)

    def test_a_stress_test_is_made_as_the_verdict_run_makes_its_tests(self):
        # The arguments the plan above rejects, drawn by stress: the same reason.
        status, out, _ = self.runner("stress", "--problem", "broken", "--solver", "double", "--seed", "1",
                                     "--count", "2")
        self.assertEqual(2, status)
        self.assertIn("test from -n x1: the generator rejects it (exit 1): gen_double: -n x1 is not a number", out)


class Interruption(Fixture):
    def test_ctrl_c_ends_every_program_in_one_line_and_keeps_nothing_of_it(self):
        sleeper = os.path.join(self.dir.name, "sleepy.py")
        with open(sleeper, "w") as f:
            f.write("import time\ntime.sleep(60)\n")
        argv = [sys.executable, "-B", os.path.join(os.path.dirname(KIT_BIN_RUNNER), "run.py"), "--config",
                self.config, "--bin-dir", self.programs, "--work-dir", os.path.join(self.dir.name, "work"),
                "--problem", "double", "--solution", sleeper, "--jobs", "2"]
        for sandboxed in (True, False):
            with self.subTest(sandboxed=sandboxed):
                run = subprocess.Popen(argv + ([] if sandboxed else ["--no-sandbox"]), stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, text=True)
                time.sleep(3)
                run.send_signal(signal.SIGINT)
                out, err = run.communicate(timeout=30)
                self.assertEqual((130, ["judge/run.py: interrupted"]), (run.returncode, kit_messages(err)), out)
                self.assertEqual("", out)
                left = [pid for pid in os.listdir("/proc") if pid.isdigit() and _command_line_holds(pid, "sleepy.py")]
                self.assertEqual([], left)
                kept = os.path.join(self.dir.name, "work", ".cache", "double", "verdict")
                for name in os.listdir(kept):
                    with open(os.path.join(kept, name)) as f:
                        self.assertNotIn("sleepy", f.read())


def _command_line_holds(pid, word):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            return word.encode() in f.read()
    except OSError:
        return False


class Margins(Fixture):
    def test_a_solution_stopped_at_the_kill_point_is_no_margin_warning(self):
        path = os.path.join(self.dir.name, "spinner.py")
        with open(path, "w") as f:
            f.write(SPIN + "spin(5)\nprint(2 * int(input()))\n")
        os.chmod(path, 0o755)
        status, out, _ = self.runner("--problem", "double", "--solution", path, "--expect", "accepted")
        self.assertEqual(1, status, out)
        self.assertNotIn("spinner.py is accepted", out)
        self.assertRegex(out, r"\n     first TL test 01 \(gen -n 1\): \d+\.\d\ds CPU \(stopped\)\n")


class Calibration(Fixture):
    def test_calibrate_stores_the_limit_and_the_times(self):
        status, out, _ = self.runner("calibrate", "--problem", "double", "--runs", "3")
        self.assertEqual(0, status, out)
        self.assertIn("idle machine", out)
        stored = stored_limit.read_limits(os.path.join(self.dir.name, "double", "time_limit.txt"))
        self.assertEqual((0.2, 3, os.cpu_count()), (stored.time_limit, stored.runs, stored.cores))
        self.assertEqual(["01", "02", "03", "04"], list(stored.times))
        self.assertLess(max(stored.times.values()), 0.1)


class LimitRule(unittest.TestCase):
    def test_factor_times_slowest_rounded_up_above_the_floor(self):
        for slowest, factor, floor, limit in [(0.49, 4, 2, 2.0), (0.8, 4, 1, 3.2), (0.801, 4, 1, 3.3),
                                              (0.05, 4, 1, 1.0), (0.5, 4, 1, 2.0)]:
            self.assertEqual(limit, stored_limit.limit_from(slowest, factor, floor), (slowest, factor, floor))


if __name__ == "__main__":
    unittest.main()
