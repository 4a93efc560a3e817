"""Tests of the package export and the package check: test names, the time
multiplier against a contest system's rounding, the folders of mixed
expectations and the judging order that keeps them true, the refusal of a
foreign output folder, the default output comparison, problem.yaml reading,
and the check's refusal without LaTeX."""

import math
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile
from types import SimpleNamespace

from runner import export, package_check, plans

JUDGE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class TestNames(unittest.TestCase):
    def test_names_are_readable_and_allowed(self):
        for line, name in [("gen -n 100000 -cp 2", "07-gen-n100000-cp2"),
                           ("file manual/leading_zero.txt", "07-manual-leading_zero"),
                           ("gen -n 12 -amax 3 -bmin=-5 -bmax 5", "07-gen-n12-amax3-bmin-5-bmax5"),
                           ("gen -pmin=-400 -shape same", "07-gen-pmin-400-shapesame"),
                           ("gen -sm X2X -cp 2", "07-gen-smX2X-cp2")]:
            planned = plans.parse_plan(line + "\n", "plan")[0]
            self.assertEqual(name, export.test_name(7, planned))
            self.assertRegex(name, export.NAME_PATTERN)


class ContestLimits(unittest.TestCase):
    def test_the_contest_systems_rounding_gives_the_kits_limit(self):
        # (kit limit, slowest accepted, relative timing noise the contest
        # system's limit must stand): the rounded-up product must be the
        # kit's limit in whole seconds.
        for kit, slowest, noise in [(2.0, 0.44, 1.3), (3.69, 1.55, 1.1), (1.0, 0.01, 3.0), (1.0, 0.022, 3.0),
                                    (1.54, 0.39, 1.3), (3.82, 1.70, 1.1), (2.0, 0.0, 1.3), (7.6, 1.99, 1.05)]:
            seconds, multiplier = export.contest_limits(kit, slowest)
            base = max(slowest, 0.01)
            self.assertEqual(max(1, math.ceil(kit)), seconds, (kit, slowest))
            for factor in (1 / noise, 1.0, noise):
                self.assertEqual(seconds, max(1, math.ceil(base * factor * multiplier)), (kit, slowest, factor))


def fake_run(verdicts, expected):
    """A ProblemRun-like object: verdicts {solver: "AC WA TL ..."} over
    tests 01, 02, ..."""
    count = len(next(iter(verdicts.values())).split())
    tests = [SimpleNamespace(name=f"{i:02d}") for i in range(1, count + 1)]
    results = {s: dict(zip([t.name for t in tests], v.split())) for s, v in verdicts.items()}
    return SimpleNamespace(tests=tests), results, {s: export.folder_of(k) for s, k in expected.items()}


class Folders(unittest.TestCase):
    def test_each_expectation_has_its_folder(self):
        for kind, folder in [("accepted", "accepted"), ("wrong-answer", "wrong_answer"),
                             ("time-limit", "time_limit_exceeded"), ("wrong-answer+time-limit", "wrong_answer"),
                             ("wrong-answer+time-limit?", "wrong_answer"), ("rejected", "run_time_error")]:
            self.assertEqual(folder, export.folder_of(kind), kind)

    def test_a_mixed_solver_meets_its_wrong_answer_first(self):
        # The time limit may be required or only possible (a solver near
        # the limit on the big tests): either way the wrong answer leads.
        for mixed in ("wrong-answer+time-limit", "wrong-answer+time-limit?"):
            run, results, placements = fake_run({"mixed": "AC TL AC WA", "slow": "AC TL AC AC"},
                                                {"mixed": mixed, "slow": "time-limit"})
            order = [t.name for t in export.judging_order(run, results, placements)]
            self.assertEqual(["04", "01", "02", "03"], order, mixed)

    def test_plan_order_stays_when_it_already_fits(self):
        run, results, placements = fake_run({"mixed": "WA TL AC", "slow": "AC TL TL"},
                                            {"mixed": "wrong-answer+time-limit", "slow": "time-limit"})
        self.assertEqual(["01", "02", "03"], [t.name for t in export.judging_order(run, results, placements)])


class OutputFolder(unittest.TestCase):
    def test_a_foreign_folder_is_refused_and_a_previous_export_reused(self):
        with tempfile.TemporaryDirectory() as scratch:
            foreign = os.path.join(scratch, "foreign")
            os.makedirs(foreign)
            open(os.path.join(foreign, "notes.txt"), "w").close()
            with self.assertRaises(export.ExportError):
                export.prepare_output(foreign)
            fresh = os.path.join(scratch, "fresh")
            export.prepare_output(fresh)
            open(os.path.join(fresh, "equation.zip"), "w").close()
            export.prepare_output(fresh)   # a previous export may be replaced
            self.assertTrue(os.path.exists(os.path.join(fresh, export.MARKER)))

    def test_the_cli_refuses_with_one_line_and_status_2(self):
        with tempfile.TemporaryDirectory() as scratch:
            open(os.path.join(scratch, "notes.txt"), "w").close()
            for args, words in [(["--out", scratch], "not a previous export"),
                                (["--problem", "nonesuch", "--out", os.path.join(scratch, "x")], "unknown problem")]:
                done = subprocess.run([sys.executable, "-B", os.path.join(JUDGE, "run.py"), "export"] + args,
                                      capture_output=True, text=True)
                self.assertEqual(2, done.returncode, done.stderr)
                self.assertIn(words, done.stderr)
                self.assertEqual(1, len(done.stderr.strip().splitlines()), done.stderr)
            self.assertEqual(["notes.txt"], os.listdir(scratch))


class DefaultComparison(unittest.TestCase):
    def test_tokens_whitespace_and_case(self):
        for answer, output, flags, accepted in [
                (b"1 2 3 \n", b"1\n2   3", [], True),
                (b"1 2 3\n", b"1 2\n", [], False),
                (b"1 2\n", b"1 2 3\n", [], False),
                (b"YES\n", b"yes\n", [], True),
                (b"YES\n", b"yes\n", ["case_sensitive"], False),
                (b"1 2\n", b"1  2\n", ["space_change_sensitive"], False),
                (b"1.0\n", b"1.05\n", ["float_tolerance", "0.1"], True),
                (b"1.0\n", b"1.5\n", ["float_tolerance", "0.1"], False),
                (b"007\n", b"7\n", ["case_sensitive"], False)]:
            self.assertEqual(accepted, package_check.compare_tokens(answer, output, flags)[0], (answer, output, flags))


class ProblemYaml(unittest.TestCase):
    def test_nested_limits_and_quoted_strings(self):
        config = package_check.parse_yaml('name: "Gap \\"Window\\""\nlimits:\n  time_multiplier: 3.4\n'
                                          '  memory: 256\nvalidation: default  # tokens\n')
        self.assertEqual({"name": 'Gap "Window"', "limits": {"time_multiplier": "3.4", "memory": "256"},
                          "validation": "default"}, config)

    def test_an_exported_yaml_reads_back(self):
        problem = SimpleNamespace(name="equation", memory_mb=1024)
        config = package_check.parse_yaml(export.problem_yaml("Equation Repair", problem, True, 3.4))
        self.assertEqual("Equation Repair", config["name"])
        self.assertEqual({"time_multiplier": "3.4", "time_safety_margin": "2", "memory": "1024"}, config["limits"])
        self.assertLessEqual(set(config), package_check.KNOWN_KEYS)
        again = package_check.parse_yaml(export.problem_yaml("Equation Repair", problem, True, 3.4))
        self.assertEqual(config["uuid"], again["uuid"])


# The equation's output validator as built; CTest passes its path.
FEEDBACK_CHECKER = os.environ.get("CHECK_EQUATION_FEEDBACK", os.path.join(
    os.path.dirname(JUDGE), "build", "judge", "bin", "check_equation_feedback"))


class EquationOutputValidator(unittest.TestCase):
    def judge(self, test, answer, output):
        with tempfile.TemporaryDirectory() as scratch:
            for name, text in (("in", test), ("ans", answer)):
                with open(os.path.join(scratch, name), "w") as f:
                    f.write(text)
            feedback = os.path.join(scratch, "feedback")
            os.makedirs(feedback)
            done = subprocess.run([FEEDBACK_CHECKER, os.path.join(scratch, "in"), os.path.join(scratch, "ans"),
                                   feedback + "/"], input=output, capture_output=True, text=True)
            with open(os.path.join(feedback, "judgemessage.txt")) as f:
                return done.returncode, f.read()

    def test_statuses_and_the_reason_in_the_feedback_folder(self):
        for answer, output, status, words in [
                ("YES\n2\n1 8\n2 2\n", "YES\n2\n2 2\n1 8\n", 42, "accepted"),
                ("YES\n2\n1 8\n2 2\n", "YES\n1\n1 6\n", 43, "repaired left side"),
                ("YES\n2\n1 8\n2 2\n", "NO\n", 43, "can be repaired"),
                ("YES\n2\n1 8\n2 2\n", "MAYBE\n", 43, "presentation error"),
                ("NO\n", "YES\n2\n1 8\n2 2\n", 1, "reference answered NO")]:
            code, message = self.judge("5 * 3 = 16\n", answer, output)
            self.assertEqual(status, code, (output, message))
            self.assertIn(words, message)
            self.assertTrue(message.endswith("\n") and message.count("\n") == 1, message)


class CheckWithoutLatex(unittest.TestCase):
    def test_a_missing_lualatex_fails_with_one_line(self):
        with tempfile.TemporaryDirectory() as bin_dir:
            os.symlink(sys.executable, os.path.join(bin_dir, "python3"))
            done = subprocess.run([os.path.join(bin_dir, "python3"), "-B", os.path.join(JUDGE, "run.py"),
                                   "check-package", bin_dir], capture_output=True, text=True,
                                  env={"PATH": bin_dir})
        self.assertEqual(2, done.returncode)
        self.assertEqual("check-package: lualatex is not installed", done.stderr.strip())


class CheckFaults(unittest.TestCase):
    def check(self, *paths):
        out = subprocess.run([sys.executable, "-B", os.path.join(JUDGE, "run.py"), "check-package", *paths],
                             capture_output=True, text=True)
        return out.returncode, out.stdout, out.stderr

    def test_a_missing_path_is_one_line_and_status_2(self):
        with tempfile.TemporaryDirectory() as folder:
            missing = os.path.join(folder, "nothing.zip")
            self.assertEqual((2, "", f"check-package: no such file or folder: {missing}\n"), self.check(missing))

    def test_every_fault_is_listed_under_the_zips_own_name(self):
        files = {"problem.yaml": "name: broken\n", "data/secret/01.in": "1\n", "data/secret/01.ans": "2\n",
                 "input_validators/v/v.cpp": "int main( {}\n",
                 "submissions/accepted/a.cpp": "int main() { return 0; }\n",
                 "submissions/wrong_answer/w.cpp": "not C++\n"}
        with tempfile.TemporaryDirectory() as folder:
            zipped = os.path.join(folder, "broken.zip")
            with zipfile.ZipFile(zipped, "w") as z:
                for name, text in files.items():
                    z.writestr(name, text)
            status, out, _ = self.check(zipped)
        self.assertEqual(1, status, out)
        self.assertIn(f"== {zipped}\n", out)
        faults = [line for line in out.splitlines() if line.startswith("  FAULT ")]
        self.assertEqual(3, len(faults), out)
        self.assertIn("no problem_statement/problem.<lang>.tex", faults[0])
        self.assertIn("v does not compile", faults[1])
        self.assertIn("w.cpp does not compile", faults[2])
        self.assertIn("PACKAGES FAIL: broken.zip", out)


if __name__ == "__main__":
    unittest.main()
