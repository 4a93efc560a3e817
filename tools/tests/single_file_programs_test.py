#!/usr/bin/env python3
"""Every program of the set, made into one source by tools/amalgamate.py,
compiles alone as check-package compiles a submission (no include path)
and answers byte for byte as the built program does, with the same exit
status, on the quick tests of its problem; eqgen writes the same tests from
the quick plan lines.

    single_file_programs_test.py BUILD_DIR WORK_DIR

One compile per program (kept in WORK_DIR by the source's hash) and two runs
per program and quick test."""

import os
import shutil
import subprocess
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "judge"))
sys.dont_write_bytecode = True

from runner import plans  # noqa: E402
from runner.packages import amalgamate  # noqa: E402
from runner.packages.judging import compile_program  # noqa: E402
from runner.packages.reading import PackageError  # noqa: E402

RUN_SECONDS = 60
# The built program's own time on an input before that input is left out of
# the comparison: the slow solvers never finish some small tests (a direct
# walk over 10^9 rounds), and what they would print there cannot be known.
BUILT_SECONDS = 10
BUILD_DIR = WORK_DIR = None


def bin_path(name):
    for folder in ("bin", os.path.join("judge", "bin")):
        path = os.path.join(BUILD_DIR, folder, name)
        if os.path.isfile(path):
            return path
    raise FileNotFoundError(f"{name} is not built in {BUILD_DIR}")


def single_file_binary(target):
    """Amalgamates and compiles the target; (binary, compiler errors)."""
    text = amalgamate.amalgamate(BUILD_DIR, target, root=ROOT)
    source = os.path.join(WORK_DIR, f"{target}.cpp")
    with open(source, "w") as f:
        f.write(text)
    try:
        return compile_program(source, WORK_DIR, WORK_DIR), ""
    except PackageError as e:
        return None, str(e)


def outcome(command, stdin_path, seconds=RUN_SECONDS):
    with open(stdin_path, "rb") as stdin:
        done = subprocess.run(command, stdin=stdin, capture_output=True, timeout=seconds)
    return done.returncode, done.stdout


def built_outcome(command, stdin_path):
    """The built program's outcome, or None when it does not finish in
    BUILT_SECONDS."""
    try:
        return outcome(command, stdin_path, BUILT_SECONDS)
    except subprocess.TimeoutExpired:
        return None


class SingleFilePrograms(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        judge = os.path.join(ROOT, "judge")
        cls.problems = plans.load_problems(os.path.join(judge, "config.json"))
        # The programs of the set: every expected solver and the equation's generator.
        cls.cases = []   # (program, [argument lists], [input paths])
        cls.inputs = {}
        os.makedirs(WORK_DIR, exist_ok=True)
        for problem in cls.problems.values():
            inputs = []
            for test in problem.tests:
                if not test.quick:
                    continue
                path = os.path.join(WORK_DIR, f"{problem.name}.{test.name}.in")
                if test.kind == "file":
                    shutil.copyfile(os.path.join(problem.folder, test.args[0]), path)
                else:
                    with open(path, "wb") as f:
                        f.write(subprocess.run([bin_path(problem.generator)] + test.args,
                                               capture_output=True, check=True).stdout)
                inputs.append(path)
            for solver in problem.solvers():
                cls.cases.append((solver, None, inputs))
        equation = cls.problems["equation"]
        cls.cases.append((equation.generator, [t.args for t in equation.tests if t.quick and t.kind == "gen"], None))
        with ThreadPoolExecutor(max_workers=2) as pool:
            cls.binaries = dict(zip([c[0] for c in cls.cases],
                                    pool.map(lambda c: single_file_binary(c[0]), cls.cases)))

    def test_every_program_compiles_alone_and_answers_alike(self):
        self.assertGreaterEqual(len(self.cases), 18)
        for program, argument_lists, inputs in self.cases:
            with self.subTest(program=program):
                binary, errors = self.binaries[program]
                self.assertIsNotNone(binary, f"{program}: the single file does not compile:\n{errors[:3000]}")
                if argument_lists is not None:
                    for args in argument_lists:
                        self.assertEqual(outcome([binary] + args, os.devnull),
                                         outcome([bin_path(program)] + args, os.devnull), f"{program} {args}")
                compared = 0
                for path in inputs or []:
                    expected = built_outcome([bin_path(program)], path)
                    if expected is None:
                        continue
                    compared += 1
                    self.assertEqual(outcome([binary], path), expected, f"{program} < {os.path.basename(path)}")
                if inputs:
                    self.assertGreater(compared, len(inputs) // 2, f"{program}: most inputs left out")

    def test_single_files_name_no_path_of_the_checkout(self):
        for program, _, _ in self.cases:
            with open(os.path.join(WORK_DIR, f"{program}.cpp")) as f:
                text = f.read()
            self.assertNotIn(ROOT, text, program)
            self.assertNotIn('#include "', text, program)


if __name__ == "__main__":
    BUILD_DIR, WORK_DIR = (os.path.abspath(p) for p in sys.argv[1:3])
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
