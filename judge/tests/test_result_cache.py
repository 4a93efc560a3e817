"""Tests of the verdict run's result cache on the fixture kit: what a repeated
run redoes after each kind of change (plan line, solver, checker, stored or
recalibrated limits), and that damaged entries and interrupted runs cost a
recomputation, never a wrong reuse. Run from judge/ as
tests.test_result_cache."""

import json
import os
import tempfile
import unittest
from unittest import mock

from runner import judging, result_cache
from runner.launch import sandbox
from tests import kit_fixture
from tests.kit_fixture import Kit, verdicts

ALL_VERDICTS = kit_fixture.VERDICTS


def programs(started, name):
    """The runs of one program, as "<name> <arguments>"."""
    return [line.rpartition(" < ")[0] for line in started if line.split()[0] == name]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def solved(started):
    """The (solver, test) of every solver run started."""
    return {(line.split()[0], line.split()[-1][:-3]) for line in started if line.startswith("sum_")}


class ResultCacheRuns(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        """One first run; each test starts from a copy of its kit and cache."""
        cls.original = Kit()
        cls.first, started, _ = cls.original.run(result_cache.ResultCache(
            os.path.join(cls.original.work, ".cache")))
        assert verdicts(cls.first) == ALL_VERDICTS, verdicts(cls.first)
        assert len(programs(started, "gen_sums")) == 4 and len(solved(started)) == 12, started

    @classmethod
    def tearDownClass(cls):
        cls.original.close()

    def setUp(self):
        self.kit = Kit(copy_of=self.original)
        self.warnings = []

    def tearDown(self):
        self.kit.close()

    def cache(self, reuse=True):
        return result_cache.ResultCache(os.path.join(self.kit.work, ".cache"), reuse, self.warnings.append)

    def entries(self, kind):
        folder = os.path.join(self.kit.work, ".cache", "sums", kind)
        return sorted(os.path.join(folder, name) for name in os.listdir(folder))

    def test_an_unchanged_run_starts_no_program_and_gives_the_same_results(self):
        cache = self.cache()
        runs, started, _ = self.kit.run(cache)
        self.assertEqual([], started)
        # Figures of the run stopped at twice the limit included.
        self.assertEqual([(r.solver, r.test, r.verdict, r.cpu, r.memory_kb, r.message, r.stopped)
                          for r in self.first[0].results],
                         [(r.solver, r.test, r.verdict, r.cpu, r.memory_kb, r.message, r.stopped)
                          for r in runs[0].results])
        self.assertTrue(next(r for r in runs[0].results if (r.solver, r.test) == ("sum_slow", "04")).stopped)
        self.assertEqual({"input": [4, 0], "validation": [4, 0], "verdict": [12, 0]}, cache.counts)
        self.assertIn("reused 20 of 20 results", cache.summary())
        # The work folder holds every file again: tests, answers, outputs.
        with open(os.path.join(self.kit.work, "sums", "out", "sum_wrong.03.out")) as f:
            self.assertEqual("16\n", f.read())
        with open(os.path.join(self.kit.work, "sums", "02.ans")) as f:
            self.assertEqual("11\n", f.read())
        self.assertEqual([], self.warnings)

    def test_a_changed_plan_line_remakes_that_test_only(self):
        self.kit.write("sums/plan.txt", kit_fixture.PLAN.replace("-first 5", "-first 6"))
        runs, started, _ = self.kit.run(self.cache())
        self.assertEqual(["gen_sums -n 2 -first 6"], programs(started, "gen_sums"))
        self.assertEqual(1, len(programs(started, "validate_sums")))
        self.assertEqual({(s, "02") for s in ("sum_ref", "sum_wrong", "sum_slow")}, solved(started))
        self.assertEqual(ALL_VERDICTS, verdicts(runs))
        # What the old line made is gone from the cache.
        self.assertEqual(4, len(self.entries("input")))

    def test_tests_renumbered_by_a_new_line_are_not_remade(self):
        self.kit.write("sums/plan.txt", "gen -n 3 -first 7\n" + kit_fixture.PLAN)
        runs, started, _ = self.kit.run(self.cache())
        self.assertEqual(["gen_sums -n 3 -first 7"], programs(started, "gen_sums"))
        self.assertEqual({(s, "01") for s in ("sum_ref", "sum_wrong", "sum_slow")}, solved(started))
        self.assertEqual("TL", verdicts(runs)[("sum_slow", "05")])
        with open(os.path.join(self.kit.work, "sums", "05.in")) as f:
            self.assertEqual("30", f.readline().strip())

    def test_a_changed_solver_has_only_its_verdicts_redone(self):
        self.kit.write_program("sum_wrong", kit_fixture.PROGRAMS["sum_ref"])
        runs, started, _ = self.kit.run(self.cache())
        self.assertEqual([], programs(started, "gen_sums") + programs(started, "validate_sums"))
        self.assertEqual({("sum_wrong", t) for t in ("01", "02", "03", "04")}, solved(started))
        self.assertEqual(4, len(programs(started, "check_sums")))
        self.assertEqual("AC", verdicts(runs)[("sum_wrong", "04")])

    def test_a_changed_checker_redoes_every_verdict_but_no_test(self):
        self.kit.write_program("check_sums", kit_fixture.PROGRAMS["check_sums"] + "# changed\n")
        runs, started, _ = self.kit.run(self.cache())
        self.assertEqual([], programs(started, "gen_sums"))
        self.assertEqual(set(ALL_VERDICTS), solved(started))
        self.assertEqual(ALL_VERDICTS, verdicts(runs))

    def test_other_limits_redo_the_verdicts_judged_under_them(self):
        # Every solver, the reference too, runs under the stored limit: without time limits all run again.
        runs, started, _ = self.kit.run(self.cache(), time_limits=False)
        self.assertEqual(set(ALL_VERDICTS), solved(started))
        self.assertEqual("AC", verdicts(runs)[("sum_slow", "04")])
        self.kit.store_limit(0.4)
        runs, started, _ = self.kit.run(self.cache())
        self.assertEqual(set(ALL_VERDICTS), solved(started))
        self.assertEqual((0.4, "TL"), (runs[0].limit.seconds, verdicts(runs)[("sum_slow", "04")]))

    def test_a_recalibrated_limit_is_measured_and_keys_the_verdicts(self):
        # The reference's times set the limit, so they are measured again; the limit they give
        # (the floor) is the stored one, so every other verdict is reused.
        cache = self.cache()
        runs, started, _ = self.kit.run(cache, recalibrate=True)
        self.assertEqual({("sum_ref", t) for t in ("01", "02", "03", "04")}, solved(started))
        self.assertEqual(kit_fixture.TIME_FLOOR, runs[0].limit.seconds)
        self.assertTrue(runs[0].limit.source.startswith("measured in this run"), runs[0].limit.source)
        self.assertEqual({"input": [4, 0], "validation": [4, 0], "verdict": [8, 4]}, cache.counts)
        self.assertEqual(ALL_VERDICTS, verdicts(runs))
        # The stored limit plays no part then: the verdicts under the measured one stay valid ...
        self.kit.store_limit(0.4)
        runs, started, _ = self.kit.run(self.cache(), recalibrate=True)
        self.assertEqual({("sum_ref", t) for t in ("01", "02", "03", "04")}, solved(started))
        self.assertEqual(kit_fixture.TIME_FLOOR, runs[0].limit.seconds)
        # ... and judging by the stored limit again judges every verdict under it.
        runs, started, _ = self.kit.run(self.cache())
        self.assertEqual(set(ALL_VERDICTS), solved(started))
        self.assertEqual(0.4, runs[0].limit.seconds)

    def test_the_quick_profile_stops_a_slow_run_as_a_time_limit_that_is_kept(self):
        self.kit.write("sums/plan.txt", "quick gen -n 2\nquick gen -n 30\n")
        with mock.patch("runner.judging.QUICK_CPU_STOP", 0.5):
            first, _, _ = self.kit.run(self.cache(), time_limits=False, quick=True)
            again, started, _ = self.kit.run(self.cache(), time_limits=False, quick=True)
        slow = {r.test: r.verdict for r in first[0].results if r.solver == "sum_slow"}
        self.assertEqual({"01": "AC", "02": "TL"}, slow)
        self.assertEqual([], started)
        self.assertEqual(slow, {r.test: r.verdict for r in again[0].results if r.solver == "sum_slow"})

    def test_fresh_redoes_everything(self):
        cache = self.cache(reuse=False)
        runs, started, _ = self.kit.run(cache)
        self.assertEqual(4, len(programs(started, "gen_sums")))
        self.assertEqual(set(ALL_VERDICTS), solved(started))
        self.assertEqual({"input": [0, 4], "validation": [0, 4], "verdict": [0, 12]}, cache.counts)

    def test_damaged_entries_are_redone_with_one_warning_each(self):
        damage = [lambda text: "{not json",
                  lambda text: json.dumps(dict(json.loads(text), format=result_cache.FORMAT + 1)),
                  lambda text: json.dumps(dict(json.loads(text), value={"verdict": "AC"})),
                  lambda text: text.replace('"key": "', '"key": "0')]
        for entry, change in zip(self.entries("verdict"), damage):
            with open(entry) as f:
                text = f.read()
            with open(entry, "w") as f:
                f.write(change(text))
        runs, started, _ = self.kit.run(self.cache())
        self.assertEqual(4, len(self.warnings))
        self.assertTrue(all("ignored" in w and "\n" not in w for w in self.warnings), self.warnings)
        self.assertEqual(4, len(solved(started)))
        self.assertEqual(ALL_VERDICTS, verdicts(runs))
        self.warnings.clear()
        _, started, _ = self.kit.run(self.cache())
        self.assertEqual(([], []), (started, self.warnings))

    def test_kept_files_are_read_only_copies_that_a_work_file_edit_cannot_reach(self):
        work_file = os.path.join(self.kit.work, "sums", "03.in")
        with open(work_file, "rb") as f:
            original = f.read()
        kept = [path for path in self.entries("files") if read(path) == original]
        self.assertEqual(1, len(kept))
        self.assertEqual(0o444, os.stat(kept[0]).st_mode & 0o777)
        with open(work_file, "r+") as f:
            f.write("4")
        runs, started, _ = self.kit.run(self.cache())
        self.assertEqual([], programs(started, "gen_sums"))
        self.assertEqual([], self.warnings)
        self.assertEqual(ALL_VERDICTS, verdicts(runs))
        # A kept file damaged in the cache itself fails its digest: made again, with a warning.
        os.chmod(kept[0], 0o644)
        with open(kept[0], "r+") as f:
            f.write("4")
        runs, started, _ = self.kit.run(self.cache())
        self.assertEqual(["gen_sums -n 5"], programs(started, "gen_sums"))
        self.assertEqual(1, len(self.warnings))
        self.assertEqual(ALL_VERDICTS, verdicts(runs))

    def test_a_test_or_answer_changed_during_the_run_is_a_fault_never_a_verdict(self):
        answer = os.path.join(self.kit.work, "sums", "02.ans")
        test = os.path.join(self.kit.work, "sums", "03.in")

        def write_answer(cache):
            # Before its first verdict is reused, as a program beside it could.
            reuse = cache._reuse

            def tampered(problem, kind, key, target=None, fresh=False):
                if kind == "verdict":
                    with open(answer, "a") as f:
                        f.write("0\n")
                return reuse(problem, kind, key, target, fresh)
            return mock.patch.object(cache, "_reuse", tampered)

        def write_test(launcher, argv, stdin_path, *args, **kwargs):
            # After a solver's run, as a program writing its input could.
            done = judging_run_program(launcher, argv, stdin_path, *args, **kwargs)
            if stdin_path == test:
                with open(test, "w") as f:
                    f.write("1 1\n")
            return done

        cache = self.cache()
        with write_answer(cache), self.assertRaisesRegex(result_cache.ChangedFile, "02.ans changed during the run"):
            self.kit.run(cache)
        judging_run_program = judging.run_program
        with mock.patch.object(judging, "run_program", write_test), \
                self.assertRaisesRegex(result_cache.ChangedFile, "03.in changed during the run"):
            self.kit.run(self.cache(reuse=False))

    def test_checker_failures_are_never_kept(self):
        # This checker fails wherever it would have to judge a wrong answer.
        self.kit.write_program("check_sums", kit_fixture.PROGRAMS["check_sums"].replace("else 1", "else 3"))
        self.kit.run(self.cache())
        runs, started, _ = self.kit.run(self.cache())
        self.assertEqual({("sum_wrong", "03"), ("sum_wrong", "04")}, solved(started))
        self.assertEqual(["FAIL", "FAIL"], [verdicts(runs)[("sum_wrong", t)] for t in ("03", "04")])

    def test_the_output_limit_and_the_sandbox_key_the_verdicts(self):
        self.kit.set_output_limit(1)
        cache = self.cache()
        runs, started, _ = self.kit.run(cache)
        self.assertEqual(set(ALL_VERDICTS), solved(started))
        self.assertEqual(ALL_VERDICTS, verdicts(runs))
        self.assertEqual("", sandbox.probe(), "this test needs bubblewrap (Debian package bubblewrap)")
        cache = self.cache()
        self.kit.run(cache, sandbox=True)
        self.assertEqual(0, cache.counts["verdict"][0])

    def test_an_interrupted_run_leaves_whole_entries(self):
        self.kit.write_program("sum_wrong", kit_fixture.PROGRAMS["sum_ref"])
        replace, calls = os.replace, []

        def interrupted(source, target):
            calls.append(target)
            if len(calls) == 3:
                raise KeyboardInterrupt
            replace(source, target)
        with mock.patch.object(result_cache.os, "replace", interrupted), self.assertRaises(KeyboardInterrupt):
            self.kit.run(self.cache())
        runs, started, _ = self.kit.run(self.cache())
        self.assertEqual([], self.warnings)
        self.assertEqual("AC", verdicts(runs)[("sum_wrong", "04")])
        leftovers = [n for kind in ("verdict", "files") for n in os.listdir(
            os.path.join(self.kit.work, ".cache", "sums", kind)) if ".tmp" in n]
        self.assertEqual([], leftovers)

    def test_a_cache_of_other_runner_code_is_dropped_with_a_note(self):
        with open(os.path.join(self.kit.work, ".cache", "RUNNER"), "w") as f:
            f.write("0123\n")
        cache = self.cache()
        _, started, _ = self.kit.run(cache)
        self.assertEqual(4, len(programs(started, "gen_sums")))
        self.assertIn("runner changed", cache.summary())
        self.assertEqual([], self.warnings)


class RunnerFingerprint(unittest.TestCase):
    """The fingerprint by module path: a folder named covers its modules at
    any depth, and a module that moves changes it."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.root = self.dir.name
        for name, text in (("judging.py", "a"), ("launch/process.py", "b"), ("launch/deep/probe.py", "c"),
                           ("launch/notes.txt", "not a module"), ("page.py", "d")):
            os.makedirs(os.path.dirname(os.path.join(self.root, name)), exist_ok=True)
            with open(os.path.join(self.root, name), "w") as f:
                f.write(text)

    def fingerprint(self):
        return result_cache.runner_fingerprint(self.root, ("judging.py", "launch"))

    def test_a_folder_stands_for_its_modules_at_every_depth(self):
        self.assertEqual(["judging.py", "launch/deep/probe.py", "launch/process.py"],
                         result_cache.source_files(self.root, ("judging.py", "launch")))

    def test_a_change_a_move_or_a_new_module_is_noticed_and_nothing_else(self):
        before = self.fingerprint()
        with open(os.path.join(self.root, "page.py"), "w") as f:
            f.write("changed")
        with open(os.path.join(self.root, "launch", "notes.txt"), "w") as f:
            f.write("changed")
        self.assertEqual(before, self.fingerprint())
        changes = [lambda: os.rename(os.path.join(self.root, "launch", "deep", "probe.py"),
                                     os.path.join(self.root, "launch", "probe.py")),
                   lambda: open(os.path.join(self.root, "launch", "added.py"), "w").close(),
                   lambda: open(os.path.join(self.root, "launch", "process.py"), "a").write("x")]
        seen = {before}
        for change in changes:
            change()
            seen.add(self.fingerprint())
        self.assertEqual(len(changes) + 1, len(seen))

    def test_a_named_module_that_is_not_there_is_an_error(self):
        with self.assertRaisesRegex(FileNotFoundError, "sandbox.py"):
            result_cache.runner_fingerprint(self.root, ("judging.py", "sandbox.py"))

    def test_the_runner_has_every_module_it_names(self):
        names = result_cache.source_files(os.path.dirname(result_cache.__file__), result_cache.RUNNER_SOURCES)
        self.assertIn("launch/sandbox.py", names)
        self.assertIn("judging.py", names)


if __name__ == "__main__":
    unittest.main()
