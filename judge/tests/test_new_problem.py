"""A problem made by `run.py new-problem` in a scratch copy of the project
(its tracked and unignored files): the command refuses a name or package
name that would fail later without writing anything; the problem it makes
configures, builds, passes its case tables and the generator test, meets
its expectations in a verdict run, exports and checks clean, all without an
edit. Builds the whole project once: minutes."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
JOBS = os.environ.get("BUILD_JOBS", "2")
NAME = "sixth_sum"   # the '_' exercises the package name made without it


def project_files(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            capture_output=True, check=True).stdout.decode().split("\0")
    return [path for path in listed if path and os.path.isfile(os.path.join(root, path))]


def tree(folder):
    return sorted(os.path.relpath(os.path.join(where, name), folder)
                  for where, _, names in os.walk(folder) for name in names)


class NewProblem(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.root = os.path.join(cls.scratch.name, "project")
        for path in project_files(ROOT):
            os.makedirs(os.path.dirname(os.path.join(cls.root, path)), exist_ok=True)
            shutil.copy2(os.path.join(ROOT, path), os.path.join(cls.root, path))
        cls.build = os.path.join(cls.root, "build")

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def kit(self, *args):
        return subprocess.run([sys.executable, "-B", os.path.join(self.root, "judge", "run.py")] + list(args),
                              cwd=self.root, capture_output=True, text=True)

    def run_step(self, command, what):
        done = subprocess.run(command, cwd=self.root, capture_output=True, text=True)
        self.assertEqual(0, done.returncode, f"{what}:\n{done.stdout[-3000:]}\n{done.stderr[-3000:]}")
        return done.stdout

    def test_a_new_problem_builds_runs_exports_and_checks(self):
        before = tree(self.root)
        for args, message in [([NAME, "--package", "sixth_sum"], "package name 'sixth_sum'"),
                              (["Sixth"], "not lower-case letters"),
                              (["replies"], "already registers"),
                              (["other", "--package", "replies"], "the problem replies's already")]:
            refused = self.kit("new-problem", *args)
            self.assertEqual(2, refused.returncode, refused.stdout)
            self.assertIn(message, refused.stderr)
        self.assertEqual(before, tree(self.root), "a refused problem left files behind")

        made = self.kit("new-problem", NAME)
        self.assertEqual(0, made.returncode, made.stderr)
        for path in (f"judge/{NAME}/plan.txt", f"solvers/{NAME}/{NAME}_solver.hpp", f"fuzz/validate_{NAME}_fuzz.cpp"):
            self.assertIn(path, made.stdout)
            self.assertTrue(os.path.isfile(os.path.join(self.root, path)), path)

        self.run_step(["cmake", "-S", ".", "-B", self.build, "-DCMAKE_BUILD_TYPE=Release"], "configure")
        self.run_step(["cmake", "--build", self.build, "-j", JOBS, "--target", "all", "case_table",
                       "generators_test"], "build")
        tables = self.run_step(["ctest", "--test-dir", self.build, "-R", f"cases\\.(validate_)?{NAME}$",
                                "--output-on-failure"], "case tables")
        self.assertIn("0 tests failed out of 2", tables)
        self.run_step([os.path.join(self.build, "tests", "generators_test"), f"--gtest_filter=*_gen_{NAME}"],
                      "generator test")

        run = self.kit("--problem", NAME, "--jobs", JOBS)
        self.assertEqual(0, run.returncode, run.stdout + run.stderr)
        self.assertIn("all expectations met", run.stdout)
        packages = os.path.join(self.scratch.name, "packages")
        export = self.kit("export", "--problem", NAME, "--jobs", JOBS, "--out", packages)
        self.assertEqual(0, export.returncode, export.stdout + export.stderr)
        for version in ("legacy", "2025-09"):
            self.assertTrue(os.path.isfile(os.path.join(packages, version, "sixthsum.zip")), version)
        check = self.kit("check-package", packages, "--jobs", JOBS)
        self.assertEqual(0, check.returncode, check.stdout + check.stderr)
        self.assertIn("packages hold", check.stdout)


if __name__ == "__main__":
    unittest.main()
