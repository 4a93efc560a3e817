"""The mutation engine: what each operator makes of a small source, which
code is left alone, the classification of mutants on a fixture problem
("sum the numbers"), and the one-line refusals. Needs the clang Python
bindings (Debian: python3-clang-14); without them these tests fail with
that message."""

import contextlib
import dataclasses
import io
import json
import os
import stat
import subprocess
import tempfile
import textwrap
import unittest
from unittest import mock

from runner import stored_limit
from runner.cli import main
from runner.mutants import engine, front_end, operators, source as sources

KIT_BIN = os.environ.get("KIT_BIN", os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "build", "judge", "bin"))
COMPILE = ["g++", "-std=c++20", "-O1"]

OPERATOR_SOURCE = textwrap.dedent("""\
    #include <algorithm>
    #include <cstdint>
    #include <iostream>
    #include <utility>
    #include <vector>
    using wide = long long;
    int64_t read_value() { int64_t v = 0; std::cin >> v; return v + 1; }
    int64_t total(const std::vector<int64_t>& a) {
        int64_t s = 0;
        for (size_t i = 0; i < a.size(); ++i) s += a[i] * 3;
        if (s >= 10 && s != 7) ++s;
        return static_cast<long long>(s) - 1;
    }
    int main() {
        std::vector<std::pair<int, int>> p = {{2, 1}, {1, 2}}, q = p;
        std::sort(p.begin(), p.end());
        std::sort(q.begin(), q.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
        std::cout << total({read_value(), 0}) << p[0].first << '\\n';
    }
    """)


class Operators(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cindex = front_end.load()
        cls.dir = tempfile.TemporaryDirectory()
        cls.path = os.path.join(cls.dir.name, "fixture.cpp")
        with open(cls.path, "w") as f:
            f.write(OPERATOR_SOURCE)
        unit, errors = front_end.parse(cls.cindex, cls.path)
        assert not errors, errors
        cls.found = operators.find_mutations(cls.cindex, unit, OPERATOR_SOURCE)
        cls.changes = {(m.operator, m.line, m.before, m.after) for m in cls.found}

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_each_operator_makes_its_mutants(self):
        expected = [
            ("relational", 10, "<", "<="), ("relational", 11, ">=", ">"), ("relational", 11, "!=", "=="),
            ("arithmetic", 10, "*", "+"), ("arithmetic", 10, "+=", "-="), ("arithmetic", 12, "-", "+"),
            ("constant", 9, "0", "1"), ("constant", 12, "1", "0"), ("constant", 12, "1", "2"),
            ("constant", 10, "3", "2"), ("constant", 10, "3", "4"), ("constant", 11, "10", "9"),
            ("narrowing", 6, "long long", "int"), ("narrowing", 9, "int64_t", "int32_t"),
            ("narrowing", 12, "long long", "int"), ("narrowing", 8, "int64_t", "int32_t"),
            ("drop-update", 10, "s += a[i] * 3", ""), ("drop-update", 11, "++s", ""),
            ("sort-keys", 16, "std::sort(p.begin(), p.end())",
             "std::sort(p.begin(), p.end()" + operators.BY_SECOND + ")"),
            ("sort-keys", 17, "[](const auto& l, const auto& r) { return l.first < r.first; }",
             "[](const auto& l, const auto& r) { return l.second < r.second; }"),
        ]
        for change in expected:
            self.assertIn(change, self.changes)

    def test_no_operator_takes_templates_streams_or_loop_steps(self):
        # Template brackets (line 15) and << (line 18) are no operators; the
        # ++i of a for header is no statement, so it is never dropped.
        self.assertFalse([m for m in self.found if m.line in (15, 18) and m.operator != "constant"])
        self.assertFalse([m for m in self.found if m.before in ("<<", ">>", "++i")])

    def test_mutants_compile_and_change_the_program(self):
        # The comparator the pair sort gets must compile and order by the second member.
        [pairs] = [m for m in self.found if m.operator == "sort-keys" and m.line == 16]
        mutant = os.path.join(self.dir.name, "mutant.cpp")
        with open(mutant, "w") as f:
            f.write(pairs.apply(OPERATOR_SOURCE))
        subprocess.run(COMPILE + [mutant, "-o", mutant[:-4]], check=True)
        original = os.path.join(self.dir.name, "original")
        subprocess.run(COMPILE + [self.path, "-o", original], check=True)
        outputs = [subprocess.run([p], input="5\n", capture_output=True, text=True).stdout
                   for p in (original, mutant[:-4])]
        # total is (5 + 1) * 3 = 18, then +1 and -1; p[0].first is 1 in pair order, 2 by the second member.
        self.assertEqual(["181\n", "182\n"], outputs)

    def test_reading_and_writing_code_is_left_alone(self):
        problem = mock.Mock(mutate=[], mutate_skip=["total"])
        origins = [("solvers/x/x.cpp", n) for n in range(1, 30)]
        source = sources.ReferenceSource(OPERATOR_SOURCE, origins, "fixture")
        kept = [m for m in self.found if sources.mutable(problem, source, m)]
        self.assertTrue(kept)
        self.assertFalse([m for m in kept if m.line in (7, 8, 9, 10, 11, 12)])  # read_value and total
        in_reader = sources.ReferenceSource(OPERATOR_SOURCE, [("solvers/x/x_reader.hpp", n) for n in range(1, 30)],
                                            "fixture")
        self.assertFalse([m for m in self.found if sources.mutable(mock.Mock(mutate=[], mutate_skip=[]),
                                                                   in_reader, m)])
        named = mock.Mock(mutate=["solvers/x/*.cpp"], mutate_skip=[])
        self.assertEqual([], [m for m in self.found if sources.mutable(named, in_reader, m)])
        self.assertTrue([m for m in self.found if sources.mutable(named, source, m)])


SUM_SOURCE = textwrap.dedent("""\
    #include <iostream>
    int main() {
        int n = 0;
        std::cin >> n;
        long long total = 0;
        for (int i = 0; i < n; ++i) {
            long long x = 0;
            std::cin >> x;
            total += x;
        }
        std::cout << total << '\\n';
    }
    """)
SUM_PROGRAMS = {
    # -n N -max M: N copies of M.
    "gen_sum": "#!/bin/sh\nwhile [ $# -gt 0 ]; do case $1 in -n) n=$2;; -max) m=$2;; esac; shift; done\n"
               "echo $n\ni=0; while [ $i -lt $n ]; do echo $m; i=$((i + 1)); done\n",
    "validate_sum": "#!/bin/sh\nread n || exit 1\n",
    "check_sum": "#!/bin/sh\n[ \"$(cat \"$2\")\" = \"$(cat \"$3\")\" ]\n",
}


def make_sum_kit(folder, source=SUM_SOURCE):
    """The fixture problem "sum": its programs (the reference compiled from
    its source), plan, expectations, stored limit and configuration."""
    programs = os.path.join(folder, "bin")
    problem = os.path.join(folder, "sum")
    os.makedirs(programs)
    os.makedirs(problem)
    for name, body in SUM_PROGRAMS.items():
        path = os.path.join(programs, name)
        with open(path, "w") as f:
            f.write(body)
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    os.symlink(os.path.join(KIT_BIN, "kit_run"), os.path.join(programs, "kit_run"))
    with open(os.path.join(problem, "sum.cpp"), "w") as f:
        f.write(source)
    # A source that does not compile leaves no reference program; the
    # analysis must say so before it needs one.
    subprocess.run(COMPILE + [os.path.join(problem, "sum.cpp"), "-o", os.path.join(programs, "sum")],
                   capture_output=True, check=False)
    for name, text in [("plan.txt", "quick gen -n 1 -max 4\ngen -n 3 -max 9\n"), ("expected.txt", "sum accepted\n")]:
        with open(os.path.join(problem, name), "w") as f:
            f.write(text)
    stored = stored_limit.StoredLimits(time_limit=1.0, factor=1, floor=1.0, reference="sum", date="2026-01-01", cores=2,
                                 runs=1, times={"01": 0.01, "02": 0.01})
    stored_limit.write_limits(os.path.join(problem, stored_limit.FILE_NAME), "sum", stored)
    config = {"compile": COMPILE, "problems": {"sum": {
        "generator": "gen_sum", "validator": "validate_sum", "checker": "check_sum", "output_validator": None,
        "reference": "sum", "reference_source": "sum.cpp", "time_limit": {"factor": 1, "floor": 1.0}, "memory_mb": 256,
        # Small numbers, and numbers past 32 bits.
        "stress": ["-n {1..3} -max {1|5000000000}"]}}}
    path = os.path.join(folder, "config.json")
    with open(path, "w") as f:
        json.dump(config, f)
    return path, programs


def run_mutants(folder, config, programs, *extra):
    out, err = io.StringIO(), io.StringIO()
    argv = ["mutants", "--config", config, "--bin-dir", programs, "--work-dir", os.path.join(folder, "work"),
            "--results", os.path.join(folder, "mutants.json"), "--html", os.path.join(folder, "report.html"),
            "--build-dir", os.path.join(folder, "no-build"), "--jobs", "2", "--stress-count", "20"] + list(extra)
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        status = main(argv)
    return status, out.getvalue(), err.getvalue()


class Classification(unittest.TestCase):
    """Every mutant of the sum reference, judged: the plan's numbers are
    small, the stress tests also have numbers past 32 bits."""

    @classmethod
    def setUpClass(cls):
        front_end.load()
        cls.dir = tempfile.TemporaryDirectory()
        folder = cls.dir.name
        cls.config, cls.programs = make_sum_kit(folder)
        with open(os.path.join(folder, "report.html"), "w") as f:
            f.write("<html><body><h1>run</h1>\n</body></html>\n")
        cls.status, cls.out, cls.err = run_mutants(folder, cls.config, cls.programs, "--budget", "100")
        with open(os.path.join(folder, "mutants.json")) as f:
            cls.record = json.load(f)["problems"]["sum"]
        cls.by_change = {(m["operator"], m["before"], m["after"]): m for m in cls.record["mutants"]}

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def status_of(self, operator, before, after):
        return self.by_change[(operator, before, after)]

    def test_a_wrong_sum_is_killed_by_the_plan(self):
        self.assertEqual(0, self.status, self.err)
        start = [m for m in self.record["mutants"] if m["operator"] == "constant" and m["line"] == 5]
        for mutant in [self.status_of("arithmetic", "+=", "-="), self.status_of("drop-update", "total += x", "")] + start:
            self.assertEqual((engine.KILLED, "quick", "01"), (mutant["status"], mutant["stage"], mutant["test"]))

    def test_a_32_bit_total_survives_the_plan_and_stress_finds_its_test(self):
        mutant = [m for m in self.record["mutants"] if m["operator"] == "narrowing" and m["line"] == 5][0]
        self.assertEqual((engine.SURVIVED, "stress"), (mutant["status"], mutant["stage"]))
        self.assertRegex(mutant["test"], r"^gen -n [123] -max 5000000000$")
        self.assertIn(mutant["test"], self.out)
        self.assertIn("survived 2", self.out)  # the total and the number read, both in 32 bits

    def test_an_equivalent_mutant_is_a_suspect(self):
        # One more round reads nothing (x stays 0); n's first value is read over.
        loop = [m for m in self.record["mutants"] if m["operator"] == "relational" and m["line"] == 6][0]
        n_start = [m for m in self.record["mutants"] if m["operator"] == "constant" and m["line"] == 3][0]
        for mutant in (loop, n_start):
            self.assertEqual(engine.EQUIVALENT, mutant["status"], mutant)

    def test_counts_and_score_agree(self):
        r = self.record
        self.assertEqual(r["generated"], len(r["mutants"]))
        self.assertEqual(r["compiled"], r["killed"] + r["survived"] + r["equivalent_suspect"])
        self.assertAlmostEqual(r["killed"] / (r["killed"] + r["survived"]), r["score"])
        self.assertIn(f"mutation score {100 * r['score']:.1f}%", self.out)

    def test_the_report_page_gets_its_section(self):
        with open(os.path.join(self.dir.name, "report.html")) as f:
            page = f.read()
        self.assertIn('<section class="problem" id="mutants">', page)
        self.assertEqual(1, page.count("<!-- mutants -->"))
        self.assertLess(page.index("<h1>run</h1>"), page.index("<!-- mutants -->"))


class Refusals(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def refusal(self, *extra, source=SUM_SOURCE, config_change=None):
        config, programs = make_sum_kit(self.dir.name, source)
        if config_change:
            with open(config) as f:
                data = json.load(f)
            config_change(data["problems"]["sum"])
            with open(config, "w") as f:
                json.dump(data, f)
        status, out, err = run_mutants(self.dir.name, config, programs, *extra)
        self.assertEqual(2, status, out + err)
        self.assertEqual("", out)
        self.assertEqual(1, len(err.splitlines()), err)
        return err

    def test_a_source_that_does_not_compile(self):
        err = self.refusal(source=SUM_SOURCE.replace("total += x;", "total += x"))
        self.assertRegex(err, r"^judge/run.py: the reference source sum/sum.cpp does not compile as is: .*error")

    def test_a_reference_without_source(self):
        err = self.refusal(config_change=lambda p: p.pop("reference_source"))
        self.assertRegex(err, r"^judge/run.py: no source of the reference sum: cannot read .*compile_commands.json")

    def test_a_missing_front_end(self):
        with mock.patch("importlib.import_module", side_effect=ImportError("no clang")), \
                mock.patch.object(front_end, "SYSTEM_PACKAGES", os.path.join(self.dir.name, "none")):
            err = self.refusal()
        self.assertIn("the C++ front end is missing", err)
        self.assertIn("apt-get install python3-clang-14", err)


if __name__ == "__main__":
    unittest.main()
