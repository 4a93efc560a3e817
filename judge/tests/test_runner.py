"""Tests of the verdict runner's own logic: plan and expectation files,
expectation rules, the kill matrix and the greedy minimal test set, stress
templates, and the process runner's verdict inputs (exit status, signal,
guard, memory), which are the program's own even when it is stopped; the
launcher's limits fail closed."""

import dataclasses
import glob
import json
import os
import random
import subprocess
import sys
import tempfile
import unittest
from types import SimpleNamespace
from unittest import mock
from types import SimpleNamespace

from runner import bounds, cli, stored_limit, matrix, plans, stress
from runner.launch import cgroups, sandbox
from runner.expectations import is_met
from runner.launch.process import first_line, run_program

# The kit's launcher, as built; CTest passes its folder.
LAUNCHER = os.path.join(os.environ.get("KIT_BIN", os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "build", "judge", "bin")), "kit_run")


class PlanFiles(unittest.TestCase):
    def test_tests_are_numbered_in_plan_order_with_their_profile(self):
        tests = plans.parse_plan("# comment\nquick gen -n 5 -sm X   # small\n\nfile manual/a.txt\n", "plan")
        self.assertEqual(["01", "02"], [t.name for t in tests])
        self.assertEqual(("gen", ["-n", "5", "-sm", "X"], True, "small"),
                         (tests[0].kind, tests[0].args, tests[0].quick, tests[0].note))
        self.assertEqual(("file", ["manual/a.txt"], False), (tests[1].kind, tests[1].args, tests[1].quick))
        self.assertEqual("gen -n 5 -sm X", tests[0].plan_line)

    def test_bad_plan_lines_name_their_line(self):
        for text, message in [("gen -n 1\nrun x\n", "plan:2"), ("file a b\n", "exactly one path"),
                              ("# nothing\n", "no tests"), ('gen "open\n', "plan:1")]:
            with self.assertRaises(plans.PlanError) as caught:
                plans.parse_plan(text, "plan")
            self.assertIn(message, str(caught.exception))

    def test_expected_verdicts(self):
        expected = plans.parse_expected("ref accepted  # the reference\nslow time-limit\n", "exp")
        self.assertEqual([("ref", "accepted", "the reference"), ("slow", "time-limit", "")],
                         [(e.solver, e.kind, e.note) for e in expected])
        self.assertEqual("wrong-answer+time-limit", plans.parse_expected("a wrong-answer+time-limit\n", "e")[0].kind)
        for text in ["ref passes\n", "ref accepted extra\n", "a accepted\na wrong-answer\n",
                     "a accepted+time-limit\n", "a time-limit+time-limit\n", "a time-limit?\n"]:
            with self.assertRaises(plans.PlanError):
                plans.parse_expected(text, "exp")


class ProblemLoading(unittest.TestCase):
    """A problem's faults are found when it is loaded, each kept to its
    problem, so that the others still load."""

    ENTRY = {"generator": "g", "validator": "v", "checker": "check_tokens", "reference": "ref",
             "time_limit": {"factor": 4, "floor": 1.0}, "memory_mb": 256}

    def load(self, entries, files):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(folder.name, path)), exist_ok=True)
            with open(os.path.join(folder.name, path), "w") as f:
                f.write(text)
        config = os.path.join(folder.name, "config.json")
        with open(config, "w") as f:
            json.dump({"problems": {name: dict(self.ENTRY, **entry) for name, entry in entries.items()}}, f)
        return plans.load_problems(config)

    def files(self, name, samples=None, statement="\\problemname{P}\n"):
        files = {f"{name}/plan.txt": "file manual/a.txt\ngen -n 1\n", f"{name}/expected.txt": "ref accepted\n",
                 f"{name}/statement/problem.en.tex": statement}
        if samples is not None:
            files[f"{name}/statement/samples.txt"] = samples
        return files

    def test_each_fault_stays_with_its_problem(self):
        for entry, files, message in [
                ({}, {}, "plan.txt"),                                   # registered before its folder
                ({"package": "p_q"}, self.files("p"), "package name 'p_q'"),
                ({"folder": "q"}, self.files("p"), "folder"),
                ({"checker": "check_p"}, self.files("p"), "output_validator"),
                ({}, self.files("p", samples="manual/b.txt\n"), "the sample manual/b.txt"),
                ({}, self.files("p", statement="no title\n"), "problemname"),
                ({"memory_mb": "a lot"}, self.files("p"), "problem p")]:
            problems = self.load({"p": entry, "fine": {}}, dict(files, **self.files("fine")))
            self.assertEqual(["p", "fine"], problems.names)
            self.assertEqual(["fine"], list(problems))
            self.assertIn(message, str(problems.faults["p"]))

    def test_a_name_with_an_underscore_needs_its_package_name(self):
        problems = self.load({"p_q": {"package": "pq"}, "r_s": {}}, dict(self.files("p_q"), **self.files("r_s")))
        self.assertEqual("pq", problems["p_q"].package)
        self.assertIn("package name 'r_s'", str(problems.faults["r_s"]))

    def test_a_command_reports_the_fault_of_a_chosen_problem_only(self):
        problems = self.load({"p": {}, "fine": {}}, self.files("fine"))
        self.assertEqual(["fine"], [p.name for p in cli.selected(SimpleNamespace(problem=["fine"]), problems)])
        for chosen in (None, ["p"]):
            with self.assertRaises(plans.PlanError):
                cli.selected(SimpleNamespace(problem=chosen), problems)

    def test_without_templates_stress_draws_salts_for_the_quick_gen_lines(self):
        plan = {"p/plan.txt": "quick gen -n 1 -sm X\ngen -n 9\nquick file manual/a.txt\n"}
        problems = self.load({"p": {}, "q": {"stress": ["-n {1..3}"]}},
                             dict(self.files("p"), **self.files("q"), **plan))
        self.assertEqual(["-n 1 -sm X -salt {1..1000000000}"], problems["p"].stress)
        self.assertEqual(["-n {1..3}"], problems["q"].stress)

    def test_samples_are_quick_tests_without_a_mark(self):
        problems = self.load({"p": {"checker": "check_p", "output_validator": None}},
                             self.files("p", samples="manual/a.txt\n"))
        self.assertEqual(["manual/a.txt"], problems["p"].samples)
        self.assertEqual([True, False], [t.quick for t in problems["p"].tests])
        self.assertIsNone(problems["p"].output_validator)


class Expectations(unittest.TestCase):
    def test_accepted_needs_every_test(self):
        self.assertTrue(is_met("accepted", ["AC", "AC"]))
        self.assertFalse(is_met("accepted", ["AC", "TL"]))
        self.assertFalse(is_met("accepted", []))

    def test_wrong_answer_must_be_caught_and_nothing_else(self):
        self.assertTrue(is_met("wrong-answer", ["AC", "WA"]))
        self.assertTrue(is_met("wrong-answer", ["PE"]))
        self.assertFalse(is_met("wrong-answer", ["AC", "AC"]))
        self.assertFalse(is_met("wrong-answer", ["WA", "TL"]))
        self.assertFalse(is_met("wrong-answer", ["WA", "RE"]))

    def test_time_limit_without_time_limits_means_no_wrong_answers(self):
        self.assertTrue(is_met("time-limit", ["AC", "TL"]))
        self.assertFalse(is_met("time-limit", ["AC", "AC"]))
        self.assertFalse(is_met("time-limit", ["TL", "WA"]))
        self.assertTrue(is_met("time-limit", ["AC", "AC"], time_limits=False))
        self.assertFalse(is_met("time-limit", ["AC", "WA"], time_limits=False))

    def test_joined_kinds_must_each_show(self):
        self.assertTrue(is_met("wrong-answer+time-limit", ["AC", "WA", "TL"]))
        self.assertFalse(is_met("wrong-answer+time-limit", ["AC", "WA"]))
        self.assertTrue(is_met("wrong-answer+time-limit", ["AC", "WA"], time_limits=False))
        self.assertFalse(is_met("wrong-answer+time-limit", ["WA", "TL", "RE"]))

    def test_a_run_time_error_is_a_crash_or_a_refusal_and_nothing_else(self):
        self.assertTrue(is_met("run-time-error", ["AC", "RE"]))
        self.assertFalse(is_met("run-time-error", ["AC", "WA"]))
        self.assertFalse(is_met("run-time-error", ["RE", "TL"]))
        self.assertTrue(is_met("wrong-answer+run-time-error+time-limit?", ["WA", "RE", "TL", "AC"]))
        self.assertFalse(is_met("wrong-answer+run-time-error+time-limit?", ["WA", "TL"]))

    def test_optional_kinds_may_show(self):
        self.assertTrue(is_met("wrong-answer+time-limit?", ["AC", "WA"]))
        self.assertTrue(is_met("wrong-answer+time-limit?", ["TL", "WA"]))
        self.assertFalse(is_met("wrong-answer+time-limit?", ["TL", "AC"]))

    def test_rejected_takes_any_failure(self):
        self.assertTrue(is_met("rejected", ["AC", "RE"]))
        self.assertFalse(is_met("rejected", ["AC"]))


def expecting(text):
    return [(e.solver, e.kind) for e in plans.parse_expected(text, "exp")]


def records(table):
    """table: {solver: "verdict per test"} with one letter per test."""
    names = {"A": "AC", "W": "WA", "T": "TL", "R": "RE"}
    return [{"problem": "p", "test": f"{i + 1:02d}", "solver": solver, "verdict": names[v]}
            for solver, verdicts in table.items() for i, v in enumerate(verdicts)]


class KillMatrix(unittest.TestCase):
    def test_kill_matrix_lists_the_catching_tests_and_verdicts(self):
        found = records({"ref": "AAAA", "bad": "AWWA", "slow": "AAWT"})
        self.assertEqual({"bad": [("02", "WA"), ("03", "WA")], "slow": [("04", "TL")]},
                         matrix.kill_matrix("p", expecting("ref accepted\nbad wrong-answer\nslow time-limit\n"), found))

    def test_greedy_cover_prefers_tests_catching_most(self):
        found = records({"ref": "AAAA", "a": "WAWA", "b": "AAWA", "c": "AAAT"})
        self.assertEqual((["03", "04"], []), matrix.minimal_tests(
            "p", expecting("ref accepted\na wrong-answer\nb wrong-answer\nc time-limit\n"), found))

    def test_every_required_kind_keeps_a_test(self):
        found = records({"ref": "AAA", "both": "WAT", "maybe": "WAT"})
        self.assertEqual((["01", "03"], []), matrix.minimal_tests(
            "p", expecting("ref accepted\nboth wrong-answer+time-limit\nmaybe wrong-answer+time-limit?\n"), found))

    def test_tests_that_fail_an_accepted_solver_are_not_chosen(self):
        found = records({"ref": "AAA", "good": "WAA", "a": "WAW"})
        self.assertEqual((["03"], []), matrix.minimal_tests(
            "p", expecting("ref accepted\ngood accepted\na wrong-answer\n"), found))

    def test_ties_go_to_plan_order_whatever_the_record_order(self):
        found = records({"ref": "A" * 12, "a": "A" * 9 + "WWW"})
        for shuffled in (found, found[::-1]):
            self.assertEqual((["10"], []), matrix.minimal_tests("p", expecting("ref accepted\na wrong-answer\n"),
                                                                shuffled))

    def test_uncaught_solvers_are_reported(self):
        self.assertEqual(([], ["a"]), matrix.minimal_tests("p", expecting("ref accepted\na wrong-answer\n"),
                                                           records({"ref": "AA", "a": "AA"})))


class StressTemplates(unittest.TestCase):
    def test_placeholders_are_filled_from_the_seed(self):
        template = "-n {2..9} -sm {X|XX} -lv {-3..-1} -mv 10"
        first = stress.expand(template, random.Random(7))
        self.assertEqual(first, stress.expand(template, random.Random(7)))
        self.assertEqual(["-n", "-sm", "-lv", "-mv", "10"], first[0::2] + [first[-1]])
        self.assertIn(int(first[1]), range(2, 10))
        self.assertIn(first[3], ["X", "XX"])
        self.assertIn(int(first[5]), range(-3, 0))

    def test_shown_files_end_in_a_line_feed(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "answer")
            for text, shown in [("7\n", "7\n"), ("7", "7\n(no line feed at the end)\n"), ("", ""),
                                ("x" * 2001, "x" * 2000 + "...\n")]:
                with open(path, "w") as f:
                    f.write(text)
                self.assertEqual(shown, stress.show(path))


class SandboxChoice(unittest.TestCase):
    def test_a_sandbox_that_cannot_be_made_is_said_once_and_limits_only_follow(self):
        said = []
        with mock.patch.object(sandbox, "BWRAP", "no-such-bwrap"), mock.patch.dict(sandbox._choice, clear=True):
            self.assertEqual([False, False], [sandbox.choose(True, said.append) for _ in range(2)])
        self.assertEqual(1, len(said))
        self.assertIn("bubblewrap (bwrap) is not installed; programs run with limits only", said[0])

    def test_the_sandbox_line_says_how_the_limits_are_measured(self):
        with mock.patch.dict(cgroups._choice, {"found": (0, "no control group")}):
            self.assertEqual(["sandbox: bubblewrap, limits by sampling",
                              "sandbox: none (limits only), limits by sampling"],
                             [sandbox.describe(True), sandbox.describe(False)])
        with mock.patch.dict(cgroups._choice, {"found": (1, ["/a", "/b", "/c"])}):
            self.assertEqual("sandbox: bubblewrap, limits by cgroups", sandbox.describe(True))
            with mock.patch.object(cgroups, "_wanted", [False]):
                self.assertEqual("sandbox: bubblewrap, limits by sampling", sandbox.describe(True))

    def test_a_group_path_is_found_in_the_mount_that_holds_it(self):
        point = "/sys/fs/cgroup/memory"
        cases = [("/", "/kit/42", point + "/kit/42"), ("/ns/1", "/ns/1/kit", point + "/kit"),
                 ("/ns/1", "/ns/1", point + "/"), ("/ns/1", "/ns/12/kit", None), ("/ns/1", "/other", None)]
        for root, path, folder in cases:
            with self.subTest(root=root, path=path):
                self.assertEqual(folder, cgroups._folder(point, root, path))

    def test_no_sandbox_wanted_asks_nothing(self):
        with mock.patch.object(sandbox, "probe") as probe:
            self.assertFalse(sandbox.choose(False))
        probe.assert_not_called()


class BoundCoverage(unittest.TestCase):
    def test_reports_join_into_the_extremes_of_each_quantity(self):
        first = bounds.parse("bound 1 200000 5 5 n\nbound 0 10 0 7 a value\nnot a bound line\n")
        second = bounds.parse("bound 1 200000 200000 200000 n\nbound 0 10 3 9 a value\n")
        rows = bounds.coverage([first, second])
        self.assertEqual([("n", 1, 200000, 5, 200000), ("a value", 0, 10, 0, 9)],
                         [(r.what, r.lo, r.hi, r.smallest, r.largest) for r in rows])
        self.assertEqual(["n never below 5 of 1", "a value never above 9 of 10"], bounds.unreached(rows))

    def test_every_bound_reached_leaves_nothing_to_say(self):
        rows = bounds.coverage([bounds.parse("bound -3 3 -3 0 x\n"), bounds.parse("bound -3 3 3 3 x\n")])
        self.assertEqual([], bounds.unreached(rows))

    def test_a_bound_the_plan_declares_unreachable_is_shown_with_its_reason_and_a_false_one_named(self):
        declared = plans.parse_unreachable("gen -n 5\nunreachable upper m * k: k <= 3 here   # why\n"
                                           "unreachable lower n: needs n = 1\nunreachable upper t: no t\n", "plan")
        self.assertEqual({("m * k", "upper"): "k <= 3 here", ("n", "lower"): "needs n = 1", ("t", "upper"): "no t"},
                         declared)
        run = SimpleNamespace(problem=SimpleNamespace(unreachable=declared), tests=[
            SimpleNamespace(valid=True, bounds=bounds.parse("bound 0 9 3 5 m * k\nbound 1 5 1 5 n\n"))])
        rows = bounds.problem_coverage(run)
        self.assertEqual(["m * k never below 3 of 0"], bounds.unreached(rows))
        self.assertEqual(["   bound not reached: m * k never below 3 of 0",
                          "   bound m * k never above 5 of 9, cannot be reached: k <= 3 here"], bounds.format_lines(run))
        self.assertEqual(["the plan declares the lower bound of n unreachable, but a test reaches it",
                          "the plan declares the upper bound of t unreachable, but the validator reports no t"],
                         bounds.declaration_warnings(run))
        self.assertEqual(["gen -n 5"], [t.plan_line for t in plans.parse_plan("gen -n 5\nunreachable upper n: x\n", "p")])
        for wrong in ("unreachable top n: x", "unreachable upper n", "unreachable upper n:",
                      "unreachable upper n: x\nunreachable upper n: y"):
            with self.assertRaises(plans.PlanError):
                plans.parse_unreachable(wrong + "\n", "plan")

    def test_large_figures_are_grouped(self):
        rows = bounds.coverage([bounds.parse("bound 1 2147483647 1 2000000000 x\n")])
        self.assertEqual(["x never above 2,000,000,000 of 2,147,483,647"], bounds.unreached(rows))

    def test_a_validator_reports_its_bounds_only_when_asked(self):
        validator = os.path.join(os.path.dirname(LAUNCHER), "validate_replies")
        with tempfile.TemporaryDirectory() as folder:
            test, out, err = (os.path.join(folder, name) for name in ("in", "out", "err"))
            with open(test, "w") as f:
                f.write("2 3 5\n")
            environment = dict(os.environ)
            for asked in (False, True):
                os.environ.pop(bounds.VARIABLE, None)
                if asked:
                    bounds.ask_validators()
                try:
                    self.assertTrue(run_program(LAUNCHER, [validator], test, out, err, 10.0,
                                                    sandbox=False).ok)
                finally:
                    os.environ.clear()
                    os.environ.update(environment)
                with open(out) as f:
                    self.assertEqual("bound 1 2147483647 2 2 x\nbound 1 2147483647 3 3 y\nbound 0 2147483646 5 5 z\n"
                                     if asked else "", f.read())


class ProcessRuns(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.out = os.path.join(self.dir.name, "out")
        self.err = os.path.join(self.dir.name, "err")
        self.input = os.path.join(self.dir.name, "in")
        with open(self.input, "w") as f:
            f.write("hello\n")

    def tearDown(self):
        self.dir.cleanup()

    def run_shell(self, script, wall=10.0, memory_mb=None):
        return run_program(LAUNCHER, ["/bin/sh", "-c", script], self.input, self.out, self.err, wall, memory_mb)

    def test_streams_and_exit_status(self):
        done = self.run_shell("cat; echo oops >&2; exit 3")
        self.assertEqual((3, None, False), (done.exit_code, done.signal, done.ok))
        with open(self.out) as f:
            self.assertEqual("hello\n", f.read())
        with open(self.err) as f:
            self.assertEqual("oops\n", f.read())

    def test_signal_is_reported(self):
        done = self.run_shell("kill -SEGV $$")
        self.assertEqual((None, 11), (done.exit_code, done.signal))

    def test_guard_stops_a_waiting_program(self):
        done = self.run_shell("sleep 5", wall=0.3)
        self.assertTrue(done.killed)
        self.assertLess(done.wall, 3)

    def test_a_program_stopped_by_the_guard_keeps_its_own_figures(self):
        # 0.2 s of CPU, then it waits until the guard stops it after 3 s.
        script = ("import time\nx = bytearray(50 << 20); x[::4096] = b'1' * len(x[::4096])\n"
                  "while time.process_time() < 0.2: pass\ntime.sleep(30)\n")
        done = run_program(LAUNCHER, [sys.executable, "-c", script], self.input, self.out, self.err, wall_limit=3.0)
        self.assertTrue(done.killed)
        self.assertGreaterEqual(done.cpu, 0.2)
        self.assertLess(done.cpu, 1.0)
        self.assertGreater(done.memory_kb, 50 * 1024)

    def test_memory_is_that_of_the_program_alone(self):
        small = self.run_shell("exit 0")
        large = self.run_shell(f'exec {sys.executable} -c "x = bytearray(100 * 1024 * 1024); x[::4096] = b\\"1\\" * len(x[::4096])"')
        self.assertTrue(large.ok)
        self.assertLess(small.memory_kb, 10 * 1024)
        self.assertGreater(large.memory_kb, 100 * 1024)

    def accountings(self):
        """Each way of taking the figures in turn: control groups, then sampling."""
        self.assertEqual("", cgroups.why_not(), "this test needs control groups (run as root, or delegated)")
        for grouped in (True, False):
            with self.subTest(cgroups=grouped), mock.patch.object(cgroups, "_wanted", [grouped]):
                yield

    def test_cpu_limit_stops_a_busy_program_early(self):
        for _ in self.accountings():
            done = run_program(LAUNCHER, ["/bin/sh", "-c", "while :; do :; done"], self.input, self.out, self.err,
                               wall_limit=30, cpu_limit=0.3)
            self.assertEqual((True, "cpu"), (done.killed, done.limit))
            self.assertLess(done.wall, 10)
            self.assertGreater(done.cpu, 0.3)

    def test_memory_limit_stops_a_large_allocation(self):
        # A 200 MB string, filled, passes a limit of 64 MB: stopped as it grows.
        script = f'exec {sys.executable} -c "x = b\\"1\\" * (200 * 1024 * 1024)"'
        for _ in self.accountings():
            done = self.run_shell(script, memory_mb=64)
            self.assertEqual((False, "memory"), (done.ok, done.limit))
            self.assertTrue(self.run_shell(f'exec {sys.executable} -c "x = 1"', memory_mb=256).ok)

    def test_the_task_limit_is_the_kernels_and_threads_are_no_processes(self):
        # Two processes of limit: 16 tasks. 12 threads are fine, 40 are refused.
        script = ("import threading, time\nthreads = [threading.Thread(target=time.sleep, args=(0.3,)) "
                  "for _ in range({})]\nfor t in threads: t.start()\nfor t in threads: t.join()\n")
        self.assertEqual("", cgroups.why_not(), "this test needs control groups (run as root, or delegated)")
        for count, limit in ((12, "none"), (40, "tasks")):
            done = run_program(LAUNCHER, [sys.executable, "-c", script.format(count)], self.input, self.out,
                               self.err, 10.0, processes=2)
            self.assertEqual(limit, done.limit, first_line(self.err))


    def test_nothing_started_gains_privileges_and_no_group_is_left(self):
        self.assertEqual("", cgroups.why_not(), "this test needs control groups (run as root, or delegated)")
        for boxed in (False, True):
            with self.subTest(sandbox=boxed):
                done = run_program(LAUNCHER, ["/bin/grep", "NoNewPrivs", "/proc/self/status"], self.input, self.out,
                                   self.err, 10.0, sandbox=boxed)
                self.assertTrue(done.ok)
                with open(self.out) as f:
                    self.assertEqual("NoNewPrivs:\t1\n", f.read())
                self.assertEqual([], glob.glob(f"/sys/fs/cgroup/**/kit-{os.getpid()}-*", recursive=True))

    def test_limits_fail_closed(self):
        # A value that does not parse or a limit that cannot be set: one
        # line, status 2, and the program never starts.
        marker = os.path.join(self.dir.name, "started")
        cases = [(["--cpu", "1.5s"], "bad value for --cpu: 1.5s"),
                 (["--memory", "-64"], "bad value for --memory: -64"),
                 (["--wall", "inf"], "bad value for --wall: inf"),
                 (["--processes", ""], "bad value for --processes: "),
                 (["--cgroup", "3:4"], "bad value for --cgroup: 3:4"),
                 (["--cgroup", "1:250,251"], "bad value for --cgroup: 1:250,251"),
                 (["--tasks", "5", "--cgroup", "1:250,250,250"], "cannot write 5 to the control group's pids.max"),
                 (["--stdin", "/no/such/test"], "cannot open /no/such/test"),
                 (["--chdir", "/no/such/folder"], "cannot enter /no/such/folder")]
        for options, message in cases:
            with self.subTest(options=options):
                done = subprocess.run([LAUNCHER, "--stats-fd", "1"] + options + ["--", "/usr/bin/touch", marker],
                                      capture_output=True, text=True, timeout=10)
                self.assertEqual((2, ""), (done.returncode, done.stdout))
                self.assertEqual(1, len(done.stderr.splitlines()), done.stderr)
                self.assertIn(message, done.stderr)
                self.assertFalse(os.path.exists(marker))


class StoredLimitRule(unittest.TestCase):
    """A stored limit calibrated under another rule or reference than the
    configuration names now is stale: one line says so."""

    def test_a_changed_rule_or_reference_gives_one_line(self):
        problem = plans.Problem(name="p", folder="/kit/p", generator="g", validator="v", checker="c",
                                reference="ref", time_factor=4, time_floor=1.0, memory_mb=256, stress=[])
        stored = stored_limit.StoredLimits(time_limit=1.5, factor=4.0, floor=1.0, reference="ref", date="d", cores=2, runs=3)
        self.assertEqual([], stored_limit.stale_calibration(stored, problem))
        for changed, shown in [({"factor": 8.0}, "factor 8,"), ({"floor": 2.0}, "floor 2s,"),
                               ({"reference": "old"}, "reference old;")]:
            warning = stored_limit.stale_calibration(dataclasses.replace(stored, **changed), problem)
            self.assertEqual(1, len(warning), changed)
            self.assertIn(shown, warning[0])
            self.assertIn("config.json says factor 4, floor 1s, reference ref: run calibrate", warning[0])
            self.assertNotIn("\n", warning[0])


class RunnerStructure(unittest.TestCase):
    """The runner's modules import one another without a cycle, imports
    inside functions and those for annotations only included (one import
    inside a method once hid a cycle)."""

    @staticmethod
    def import_graph():
        import ast
        root = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "runner")
        modules = {}
        for folder, _, files in os.walk(root):
            for name in files:
                if name.endswith(".py"):
                    path = os.path.join(folder, name)
                    parts = os.path.relpath(path, root)[:-3].split(os.sep)
                    modules[".".join(p for p in parts if p != "__init__")] = path
        graph = {}
        for module, path in modules.items():
            package = module.split(".")[:-1] if not path.endswith("__init__.py") else module.split(".")
            with open(path) as f:
                tree = ast.parse(f.read(), path)
            edges = set()
            for node in ast.walk(tree):
                if isinstance(node, ast.ImportFrom) and node.level > 0:
                    base = package[:len(package) - (node.level - 1)] + (node.module.split(".") if node.module else [])
                    for alias in node.names:
                        named = ".".join(base + [alias.name])
                        edges.add(named if named in modules else ".".join(base))
            graph[module] = sorted(e for e in edges if e in modules and e != module)
        return graph

    def test_no_import_cycle(self):
        graph = self.import_graph()
        self.assertIn("judging", graph)
        self.assertIn("result_cache", graph["judging"])
        state, cycles = {}, []

        def visit(module, path):
            state[module] = "open"
            for target in graph[module]:
                if state.get(target) == "open":
                    cycles.append(path[path.index(target):] + [target])
                elif target not in state:
                    visit(target, path + [target])
            state[module] = "done"

        for module in sorted(graph):
            if module not in state:
                visit(module, [module])
        self.assertEqual([], cycles)


if __name__ == "__main__":
    unittest.main()
