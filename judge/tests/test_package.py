"""Tests of the package export and the package check: test names, the time
multiplier against a contest system's rounding, the folders of mixed
expectations in both versions and the judging order that keeps the legacy
ones true, submissions.yaml read back, the refusal of a foreign output
folder, the default output comparison, problem.yaml reading and the
format's type of every value written, the
validation data from the kit's case tables (and their agreement with the
validators and the checker), the statements compiled as a contest system
wraps them, the faults check-package finds in a small package (its
generators/ among them), and the check's refusal without LaTeX."""

import math
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile
from types import SimpleNamespace

from runner import plans
from runner.packages import case_tables, check as package_check, content as package_content, export, \
    generators as package_generators, judging as package_judging, legacy as package_legacy, modern as package_modern, \
    reading as package_reading
from runner.statements import typeset as statement
from runner.records import TimeLimit
from tests import package_fixture
from tests.kit_fixture import kit_messages

JUDGE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(os.path.dirname(JUDGE), "build")
KIT_BIN = os.environ.get("KIT_BIN", os.path.join(BUILD, "judge", "bin"))
PROGRAM_BIN = os.environ.get("PROGRAM_BIN", os.path.join(BUILD, "bin"))


class TestNames(unittest.TestCase):
    def test_names_are_readable_and_allowed(self):
        for line, name in [("gen -n 100000 -cp 2", "07-gen-n100000-cp2"),
                           ("file manual/leading_zero.txt", "07-manual-leading_zero"),
                           ("gen -n 12 -amax 3 -bmin=-5 -bmax 5", "07-gen-n12-amax3-bmin-5-bmax5"),
                           ("gen -pmin=-400 -shape same", "07-gen-pmin-400-shapesame"),
                           ("gen -sm X2X -cp 2", "07-gen-smX2X-cp2")]:
            planned = plans.parse_plan(line + "\n", "plan")[0]
            self.assertEqual(name, package_content.test_name(7, planned))
            self.assertRegex(name, package_reading.NAME)

    def test_package_names_follow_the_name_rule(self):
        # Every configured problem loads, so its package name passed the
        # rule and a checker of its own has a counterpart for the packages
        # named (or token comparison chosen with null); each name is its own,
        # and a named counterpart is built.
        problems = plans.load_problems(os.path.join(JUDGE, "config.json"))
        self.assertEqual({}, problems.faults)
        self.assertEqual(problems.names, list(problems))
        packages = [p.package for p in problems.values()]
        self.assertEqual(len(packages), len(set(packages)), packages)
        for problem in problems.values():
            self.assertRegex(problem.package, package_reading.PACKAGE_NAME)
            if problem.output_validator:
                self.assertTrue(os.path.isfile(os.path.join(KIT_BIN, problem.output_validator)),
                                f"{problem.name}: {problem.output_validator}")


class GeneratorCommands(unittest.TestCase):
    def test_a_plan_line_is_its_command_when_whitespace_splits_it_back(self):
        problem = SimpleNamespace(generator_of=lambda planned: "gen_x")
        for line, command in [("gen -n 5 -shape equal", ["gen_x", "-n", "5", "-shape", "equal"]),
                              ("gen -n=-5 -salt 7", ["gen_x", "-n=-5", "-salt", "7"]),
                              ("gen 'a b'", None), ("gen ''", None), ("gen -salt {seed}", None),
                              ("gen -salt {seed:3}", None)]:
            planned = plans.parse_plan(line + "\n", "plan")[0]
            if command is None:
                with self.assertRaises(package_content.ExportError, msg=line):
                    package_generators.command_of(problem, planned)
            else:
                self.assertEqual(command, package_generators.command_of(problem, planned), line)

    def test_a_kept_file_is_copied_under_its_own_path(self):
        for path, copy in [("manual/holds.txt", "manual/holds"), ("statement/a.b.txt", "statement/a.b"),
                           ("manual/x y.txt", None), ("../outside.txt", None)]:
            planned = plans.parse_plan(f"file '{path}'\n", "plan")[0]
            if copy is None:
                with self.assertRaises(package_content.ExportError, msg=path):
                    package_generators.copy_path(planned)
            else:
                self.assertEqual(copy, package_generators.copy_path(planned))


class ContestLimits(unittest.TestCase):
    def test_the_contest_systems_rounding_gives_the_kits_limit(self):
        # (kit limit, slowest accepted, relative timing noise the contest
        # system's limit must stand): the rounded-up product must be the
        # kit's limit in whole seconds.
        for kit, slowest, noise in [(2.0, 0.44, 1.3), (3.69, 1.55, 1.1), (1.0, 0.01, 3.0), (1.0, 0.022, 3.0),
                                    (1.54, 0.39, 1.3), (3.82, 1.70, 1.1), (2.0, 0.0, 1.3), (7.6, 1.99, 1.05)]:
            seconds, multiplier = package_legacy.contest_limits(kit, slowest)
            base = max(slowest, 0.01)
            self.assertEqual(max(1, math.ceil(kit)), seconds, (kit, slowest))
            for factor in (1 / noise, 1.0, noise):
                self.assertEqual(seconds, max(1, math.ceil(base * factor * multiplier)), (kit, slowest, factor))


def fake_run(verdicts, expected):
    """Tests 01, 02, ... and a ProblemRun's verdicts {solver: "AC WA TL ..."}."""
    count = len(next(iter(verdicts.values())).split())
    tests = [SimpleNamespace(name=f"{i:02d}") for i in range(1, count + 1)]
    results = {s: dict(zip([t.name for t in tests], v.split())) for s, v in verdicts.items()}
    return tests, results, {s: package_legacy.folder_of(k) for s, k in expected.items()}


class LegacyFolders(unittest.TestCase):
    def test_each_expectation_has_its_folder(self):
        for kind, folder in [("accepted", "accepted"), ("wrong-answer", "wrong_answer"),
                             ("time-limit", "time_limit_exceeded"), ("wrong-answer+time-limit", "wrong_answer"),
                             ("wrong-answer+time-limit?", "wrong_answer"), ("rejected", "run_time_error"),
                             ("run-time-error", "run_time_error"),
                             ("wrong-answer+run-time-error+time-limit?", "wrong_answer")]:
            self.assertEqual(folder, package_legacy.folder_of(kind), kind)

    def test_a_mixed_solver_meets_its_wrong_answer_first(self):
        # The time limit may be required or only possible (a solver near
        # the limit on the big tests): either way the wrong answer leads.
        for mixed in ("wrong-answer+time-limit", "wrong-answer+time-limit?"):
            tests, results, placements = fake_run({"mixed": "AC TL AC WA", "slow": "AC TL AC AC"},
                                                  {"mixed": mixed, "slow": "time-limit"})
            order = [t.name for t in package_legacy.judging_order(tests, results, placements)]
            self.assertEqual(["04", "01", "02", "03"], order, mixed)

    def test_plan_order_stays_when_it_already_fits(self):
        tests, results, placements = fake_run({"mixed": "WA TL AC", "slow": "AC TL TL"},
                                              {"mixed": "wrong-answer+time-limit", "slow": "time-limit"})
        self.assertEqual(["01", "02", "03"], [t.name for t in package_legacy.judging_order(tests, results, placements)])


class ModernSubmissions(unittest.TestCase):
    def test_each_expectation_as_folder_and_verdict_sets(self):
        for kind, folder, rules in [
                ("accepted", "accepted", [(["AC"], None)]),
                ("wrong-answer", "wrong_answer", [(["AC", "WA"], ["WA"])]),
                ("time-limit", "time_limit_exceeded", [(["AC", "TLE"], ["TLE"])]),
                ("run-time-error", "run_time_error", [(["AC", "RTE"], ["RTE"])]),
                ("rejected", "rejected", [(["AC", "WA", "TLE", "RTE"], ["WA", "TLE", "RTE"])]),
                # Both required: one rule each, since one required set means "one of".
                ("wrong-answer+time-limit", "rejected", [(["AC", "WA", "TLE"], ["WA"]), (["AC", "WA", "TLE"], ["TLE"])]),
                # An optional part is permitted, not required.
                ("wrong-answer+time-limit?", "rejected", [(["AC", "WA", "TLE"], ["WA"])]),
                # A solver that also refuses inputs outside its own domain.
                ("wrong-answer+run-time-error+time-limit?", "rejected",
                 [(["AC", "WA", "TLE", "RTE"], ["WA"]), (["AC", "WA", "TLE", "RTE"], ["RTE"])])]:
            self.assertEqual((folder, rules), package_modern.placement(kind), kind)

    def test_submissions_yaml_reads_back_rule_by_rule(self):
        kinds = {"ref": "accepted", "slow": "time-limit", "mixed": "wrong-answer+time-limit",
                 "near": "wrong-answer+time-limit?", "crash": "run-time-error",
                 "refusing": "wrong-answer+run-time-error+time-limit?"}
        with tempfile.TemporaryDirectory() as scratch:
            folder = package_fixture.make_package(scratch, extra={
                "submissions/submissions.yaml": package_modern.submissions_yaml(kinds)})
            package = package_reading.Package(folder)
            for solver, kind in kinds.items():
                where, rules = package_modern.placement(kind)
                self.assertEqual(rules, package.rules(where, solver + ".cpp"), solver)
            # A file no pattern names keeps its folder's own rule.
            self.assertEqual([package_reading.MODERN_FOLDERS["wrong_answer"]], package.rules("wrong_answer", "x.cpp"))


class OutputFolder(unittest.TestCase):
    def test_a_foreign_folder_is_refused_and_a_previous_export_reused(self):
        with tempfile.TemporaryDirectory() as scratch:
            foreign = os.path.join(scratch, "foreign")
            os.makedirs(foreign)
            open(os.path.join(foreign, "notes.txt"), "w").close()
            with self.assertRaises(package_content.ExportError):
                export.prepare_output(foreign)
            fresh = os.path.join(scratch, "fresh")
            export.prepare_output(fresh)
            # A package of the older layout, at the top level, goes.
            os.makedirs(os.path.join(fresh, "equation"))
            open(os.path.join(fresh, "equation", "problem.yaml"), "w").close()
            open(os.path.join(fresh, "equation.zip"), "w").close()
            os.makedirs(os.path.join(fresh, "legacy"))
            export.prepare_output(fresh)
            self.assertEqual(sorted([export.MARKER, "legacy"]), sorted(os.listdir(fresh)))

    def test_the_cli_refuses_with_one_line_and_status_2(self):
        with tempfile.TemporaryDirectory() as scratch:
            open(os.path.join(scratch, "notes.txt"), "w").close()
            for args, words in [(["--out", scratch], "not a previous export"),
                                (["--problem", "nonesuch", "--out", os.path.join(scratch, "x")], "unknown problem")]:
                done = subprocess.run([sys.executable, "-B", os.path.join(JUDGE, "run.py"), "export"] + args,
                                      capture_output=True, text=True)
                self.assertEqual(2, done.returncode, done.stderr)
                self.assertIn(words, done.stderr)
                self.assertEqual(1, len(kit_messages(done.stderr.strip())), done.stderr)
            done = subprocess.run([sys.executable, "-B", os.path.join(JUDGE, "run.py"), "export", "--format", "2024",
                                   "--out", os.path.join(scratch, "y")], capture_output=True, text=True)
            self.assertEqual(2, done.returncode)
            self.assertIn("invalid choice: '2024'", done.stderr)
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
            self.assertEqual(accepted, package_judging.compare_tokens(answer, output, flags)[0],
                             (answer, output, flags))


class ProblemYaml(unittest.TestCase):
    def test_nested_limits_lists_and_quoted_strings(self):
        config = package_reading.parse_yaml('name: "Gap \\"Window\\""\nlimits:\n  time_multiplier: 3.4\n'
                                            '  memory: 256\nvalidation: default  # tokens\n'
                                            'accepted/*:\n  permitted: [AC, WA]\n')
        self.assertEqual({"name": 'Gap "Window"', "limits": {"time_multiplier": "3.4", "memory": "256"},
                          "validation": "default", "accepted/*": {"permitted": ["AC", "WA"]}}, config)

    def test_an_exported_legacy_yaml_reads_back(self):
        problem = SimpleNamespace(name="equation", memory_mb=1024)
        config = package_reading.parse_yaml(package_legacy.problem_yaml("Equation Repair", problem, True, 3.4))
        self.assertEqual("Equation Repair", config["name"])
        self.assertEqual({"time_multiplier": "3.4", "time_safety_margin": "2.0", "memory": "1024"}, config["limits"])
        self.assertLessEqual(set(config), package_reading.KNOWN_KEYS["legacy"])
        again = package_reading.parse_yaml(package_legacy.problem_yaml("Equation Repair", problem, True, 3.4))
        self.assertEqual(config["uuid"], again["uuid"])

    def test_an_exported_2025_yaml_reads_back(self):
        problem = SimpleNamespace(name="op_walk", memory_mb=256, output_mb=8)
        content = SimpleNamespace(problem=problem, title="Operation Walk",
                                  run=SimpleNamespace(limit=TimeLimit(2.1, "stored", True, True), problem=problem))
        config = package_reading.parse_yaml(package_modern.problem_yaml(content))
        self.assertEqual("2025-09", config["problem_format_version"])
        self.assertLessEqual(set(config), package_reading.KNOWN_KEYS["2025-09"])
        self.assertEqual({"time_limit": "2.1", "time_resolution": "0.1", "memory": "256", "output": "8",
                          "time_multipliers": {"ac_to_time_limit": "2.0", "time_limit_to_tle": "1.5"}},
                         config["limits"])

    def test_every_value_is_of_the_formats_type(self):
        # Whole limits and multipliers too: they must read back as floats.
        written = []
        for multiplier in (5.0, 3.4, 25.0):
            for custom in (True, False):
                problem = SimpleNamespace(name="equation", memory_mb=1024)
                written.append(("legacy", package_legacy.problem_yaml("Equation", problem, custom, multiplier)))
        for limit in (1.0, 2.0, 2.9, 2.1):
            problem = SimpleNamespace(name="op_walk", memory_mb=256, output_mb=8)
            content = SimpleNamespace(problem=problem, title="Operation Walk",
                                      run=SimpleNamespace(limit=TimeLimit(limit, "stored", True, True), problem=problem))
            written.append(("2025-09", package_modern.problem_yaml(content)))
        for version, text in written:
            types = package_reading.KEY_TYPES[version]

            def walk(node, prefix):
                for key, value in node.items():
                    path = prefix + key
                    self.assertIn(path, types, (version, text))
                    self.assertIn(type(value), types[path], (version, path, value))
                    if isinstance(value, dict):
                        walk(value, path + ".")
            config = package_reading.parse_yaml(text, typed=True)
            walk(config, "")
            self.assertEqual([], package_reading.type_faults(config, version))
            floats = {"legacy": ["time_multiplier", "time_safety_margin"], "2025-09": ["time_limit", "time_resolution"]}
            for key in floats[version]:
                self.assertIs(float, type(config["limits"][key]), (version, key))

    def test_plain_scalars_read_as_yamls_core_schema_reads_them(self):
        for text, value in [("1", 1), ("-3", -3), ("0x1F", 31), ("0o17", 15), ("1.0", 1.0), ("2.", 2.0),
                            (".5", 0.5), ("1e3", 1000.0), ("1.0e-05", 1e-05), (".inf", float("inf")),
                            ("true", True), ("False", False), ("~", None), ("null", None),
                            ("2025-09", "2025-09"), ("1.0.0", "1.0.0"), ("cc by-sa", "cc by-sa"),
                            ("0b1", "0b1"), ('"1.0"', "1.0")]:
            read = package_reading.parse_yaml(f"key: {text}\n", typed=True)["key"]
            self.assertEqual((type(value), value), (type(read), read), text)

    def test_floats_are_written_as_floats_also_when_whole(self):
        for value, text in [(1, "1.0"), (2.0, "2.0"), (2.9, "2.9"), (0.1, "0.1"), (25, "25.0"),
                            (1e-05, "1.0e-05"), (1e20, "1.0e+20"), (123456.5, "123456.5")]:
            self.assertEqual(text, package_content.yaml_float(value))
            self.assertIs(float, type(package_reading.resolve_plain(text)), text)
            self.assertEqual(float(value), package_reading.resolve_plain(text))

    def test_a_value_of_another_type_is_named(self):
        config = package_reading.parse_yaml("name: 7\nlimits:\n  time_limit: 1\n  memory: 256.0\n"
                                            "  time_multipliers:\n    ac_to_time_limit: \"2.0\"\n", typed=True)
        self.assertEqual(["problem.yaml: name is 7, an integer; the format's type is a string or a mapping",
                          "problem.yaml: limits.time_limit is 1, an integer; the format's type is a float; write 1.0",
                          "problem.yaml: limits.memory is 256.0, a float; the format's type is an integer",
                          "problem.yaml: limits.time_multipliers.ac_to_time_limit is '2.0', a string; the format's "
                          "type is a float"], package_reading.type_faults(config, "2025-09"))


def run_program(path, args=(), given=b""):
    return subprocess.run([path] + list(args), input=given, capture_output=True)


class ValidationData(unittest.TestCase):
    def test_case_table_fields_escapes_and_rejected_rows(self):
        table = ('# comment\ncase: fine\nin: "1 2\\n"\n\ncase: bad byte\nin: "1\\x01" "2\\t\\"\\\\"\n'
                 'status: nonzero\n\ncase: with arguments\nargs: -n 5\nin: "x"\nstatus: 1\n')
        rows = case_tables.parse(table, "t.cases")
        self.assertEqual(b'1\x012\t"\\', rows[1]["in"])
        with tempfile.NamedTemporaryFile("w", suffix=".cases", delete=False) as f:
            f.write(table)
        try:
            self.assertEqual([("bad byte", b'1\x012\t"\\')], case_tables.rejected_inputs(f.name))
        finally:
            os.remove(f.name)
        for bad in ('in: "x"\n', 'case: a\nin: "open\n', 'case: a\nin: "\\q"\n', 'case: a\nin: bare\n'):
            with self.assertRaises(case_tables.CaseTableError, msg=bad):
                case_tables.parse(bad, "t.cases")

    def test_every_rejected_row_is_rejected_by_its_validator(self):
        problems = plans.load_problems(os.path.join(JUDGE, "config.json"))
        for problem in problems.values():
            table = case_tables.validator_table(JUDGE, problem.validator)
            rows = case_tables.rejected_inputs(table)
            self.assertTrue(rows, problem.name)
            for name, given in rows:
                done = run_program(os.path.join(KIT_BIN, problem.validator), given=given)
                self.assertNotEqual(0, done.returncode, (problem.name, name))

    def test_the_equations_outputs_agree_with_the_checker_and_the_reference(self):
        rows = case_tables.output_cases(os.path.join(JUDGE, "equation", package_modern.OUTPUT_TABLE))
        self.assertTrue(any(r[4] for r in rows) and not all(r[4] for r in rows))
        with tempfile.TemporaryDirectory() as scratch:
            for name, given, answer, output, accepted in rows:
                paths = []
                for suffix, data in (("in", given), ("ans", answer), ("out", output)):
                    paths.append(os.path.join(scratch, suffix))
                    with open(paths[-1], "wb") as f:
                        f.write(data)
                self.assertEqual(0, run_program(os.path.join(KIT_BIN, "validate_equation"), given=given).returncode,
                                 name)
                # The answer is the reference's own, so the data holds as exported.
                self.assertEqual(answer, run_program(os.path.join(PROGRAM_BIN, "quenby_ok"), given=given).stdout,
                                 name)
                status = run_program(os.path.join(KIT_BIN, "check_equation"), paths).returncode
                self.assertEqual(accepted, status == 0, (name, status))
                if not accepted:
                    self.assertNotEqual(output, answer, name)


class Statements(unittest.TestCase):
    """Each statement compiles inside the problem-set class, as a contest
    system wraps it, with its short name in the header; LuaLaTeX must be
    installed."""

    def wrap_and_compile(self, scratch, body, short_name):
        document = statement.write_document(os.path.join(scratch, short_name), body, short_name, 2.1, 256, [])
        return statement.compile_pdf(document)

    def test_every_statement_compiles_without_overfull_lines(self):
        problems = plans.load_problems(os.path.join(JUDGE, "config.json"))
        with tempfile.TemporaryDirectory() as scratch:
            for problem in problems.values():
                body = os.path.join(problem.folder, "statement", "problem.en.tex")
                pdf, overfull = self.wrap_and_compile(scratch, body, problem.package)
                self.assertTrue(os.path.getsize(pdf) > 0, problem.name)
                self.assertEqual([], overfull, problem.name)

    def test_the_statement_command_writes_the_pdf_and_the_page(self):
        with tempfile.TemporaryDirectory() as scratch:
            done = subprocess.run([sys.executable, "-B", os.path.join(JUDGE, "run.py"), "statement", "--problem",
                                   "replies", "--html", "--out", scratch, "--bin-dir", KIT_BIN, "--bin-dir",
                                   PROGRAM_BIN], capture_output=True, text=True)
            self.assertEqual(0, done.returncode, done.stdout + done.stderr)
            with open(os.path.join(scratch, "replies.pdf"), "rb") as f:
                self.assertEqual(b"%PDF", f.read(4))
            with open(os.path.join(scratch, "replies.html"), encoding="utf-8") as f:
                page = f.read()
        # The header, a formula, and the sample with the reference's answer.
        for words in ("Problem <code>replies</code>", "Time limit: 1 second", "Memory limit: 64 MB",
                      "2<sup>31</sup>", "<h3>Sample input 1</h3><pre>2 3 5\n</pre>",
                      "<h3>Sample output 1</h3><pre>10 11\n</pre>"):
            self.assertIn(words, page)

    def test_a_short_name_latex_cannot_set_fails_as_in_the_header(self):
        with tempfile.TemporaryDirectory() as scratch:
            body = os.path.join(JUDGE, "replies", "statement", "problem.en.tex")
            with self.assertRaisesRegex(statement.StatementError, "Missing \\$ inserted"):
                self.wrap_and_compile(scratch, body, "gap_window")


class CheckFindsFaults(unittest.TestCase):
    """check-package on the small package of package_fixture: sound in both
    versions, and each planted fault named."""

    def run_check(self, **changes):
        with tempfile.TemporaryDirectory() as scratch:
            folder = package_fixture.make_package(scratch, **changes)
            done = subprocess.run([sys.executable, "-B", os.path.join(JUDGE, "run.py"), "check-package", folder,
                                   "--bin-dir", KIT_BIN], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def test_a_sound_package_holds_in_both_versions(self):
        for version in ("2025-09", "legacy"):
            status, text = self.run_check(version=version)
            self.assertEqual(0, status, text)
            self.assertIn("5 of 5 cases valid", text)
            self.assertIn("generators: 5 of 5 inputs made again byte for byte (4 by 1 generator, 1 copy)", text)
            self.assertIn("answers: 5 of 5 made again by /submissions/accepted/ok.cpp", text)

    def test_a_command_may_name_a_source_of_generators_itself(self):
        _, text = package_fixture.generators_listing("2025-09", package_fixture.CASES)
        text = text.replace("generators:\n  gen: [gen.cpp]\n", "").replace('"gen ', '"gen.cpp ')
        self.assertNotIn("gen:", text)
        status, out = self.run_check(extra={"generators/generators.yaml": text})
        self.assertEqual(0, status, out)
        self.assertIn("generators: 5 of 5 inputs made again byte for byte (4 by 1 generator, 1 copy)", out)

    def test_each_fault_of_the_generators_is_named(self):
        def listing(version, cases):
            path, text = package_fixture.generators_listing(version, cases)
            return {"generators/" + path: text}
        cases = package_fixture.CASES
        fewer = {k: v for k, v in cases.items() if k != "secret/3"}
        for version, extra, words in [
                ("2025-09", listing("2025-09", dict(cases, **{"secret/2": "0 1\n"})),
                 "secret/2: the input of 'gen 0 1' differs from 2.in from byte 2 (4 bytes made, 4 there)"),
                ("legacy", listing("legacy", dict(cases, **{"secret/2": "0 1\n"})),
                 "secret/2: the input of 'gen 0 1' differs from 2.in from byte 2"),
                ("2025-09", listing("2025-09", fewer), "secret/3 is a test of data/ that no command or copy makes"),
                ("legacy", listing("legacy", dict(cases, **{"secret/9": "1 1\n"})),
                 "secret/9 is listed but is no test of data/"),
                ("2025-09", {"generators/manual/two.in": "3 5\n"}, "generators/manual/two.in differs from 2.in"),
                ("2025-09", {"generators/gen.cpp": "int main( {}\n"}, "the generator gen: "),
                ("2025-09", {"generators/generators.yaml": None},
                 "no generators/generators.yaml: the tests cannot be made again from the package"),
                ("legacy", {"generators/README.txt": None}, "no generators/generators.yaml or generators/README.txt"),
                ("legacy", {"generators/README.txt": listing("legacy", cases)["generators/README.txt"].replace(
                    "accepted/ok.cpp", "accepted/none.cpp")},
                 "the solution '/submissions/accepted/none.cpp' that makes the answers is no compiled submission"),
                ("2025-09", {"generators/generators.yaml": listing("2025-09", cases)["generators/generators.yaml"]
                             .replace("accepted/ok.cpp", "wrong_answer/wrong.cpp")},
                 "the solution's answer to secret/1 differs from 1.ans from byte 0")]:
            status, text = self.run_check(version=version, extra=extra)
            self.assertEqual(1, status, (words, text))
            self.assertIn(words, text)

    def test_each_fault_is_named(self):
        wrong_source = package_fixture.WRONG
        for changes, words in [
                ({"name": "sum_two"}, "the package name 'sum_two' is not lower-case letters and digits only"),
                ({"cases": dict(package_fixture.CASES, **{"secret/4": "101 1\n"})},
                 "rejects the input secret/4.in (status 43)"),
                ({"cases": dict(package_fixture.CASES, **{"secret/4": "1 2\n"})},
                 "secret/4.in is the same input as sample/1.in"),
                ({"submissions": {"accepted/ok.cpp": package_fixture.ACCEPTED,
                                  "wrong_answer/w.cpp": package_fixture.ACCEPTED}},
                 "wrong_answer/w.cpp: none of WA on any case"),
                ({"submissions": {"accepted/ok.cpp": package_fixture.ACCEPTED, "accepted/w.cpp": wrong_source}},
                 "accepted/w.cpp: WA on secret/1"),
                ({"extra": {"data/invalid_input/not_invalid.in": "5 20\n"}},
                 "invalid_input/not_invalid.in is accepted by every input validator"),
                ({"extra": {"problem.yaml": "problem_format_version: 2025-09\nname: Sum\n"}},
                 "2025-09 needs a uuid and a name"),
                ({"extra": {"problem.yaml": "problem_format_version: 2025-09\nname: Sum\nuuid: 6a0b7c9e-0000\n"
                                            "limits:\n  time_limit: 1\n"}},
                 "limits.time_limit is 1, an integer; the format's type is a float; write 1.0")]:
            status, text = self.run_check(**changes)
            self.assertEqual(1, status, (words, text))
            self.assertIn(words, text)
        # A rejected input is named as such, and no line calls every case valid.
        status, text = self.run_check(cases=dict(package_fixture.CASES, **{"secret/4": "101 1\n"}))
        self.assertIn("5 of 6 cases valid; rejected: secret/4", text)

    def test_the_tools_variants_of_the_sample_answers_pass_or_are_declared(self):
        exact = {"output_validator/exact.cpp": package_fixture.EXACT_OUTPUT_VALIDATOR}
        status, text = self.run_check(extra=exact)
        self.assertEqual(1, status, text)
        self.assertIn("the output validator rejects sample/1.ans with its whitespace changed", text)
        self.assertIn("2 of 4 sample answers with swapped case or changed whitespace accepted", text)
        declared = dict(exact, **{"data/valid_output/test_group.yaml": "output_validator_args: [space_change_sensitive]\n"})
        status, text = self.run_check(extra=declared)
        self.assertEqual(0, status, text)
        self.assertIn("2 of 2 sample answers with swapped case or changed whitespace accepted", text)

    def test_a_legacy_limit_other_than_timelimit_is_a_warning(self):
        status, text = self.run_check(version="legacy", extra={".timelimit": "3\n"})
        self.assertEqual(0, status, text)
        self.assertIn("warning: .timelimit says 3s, the accepted runs give 1s", text)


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
        self.assertIn(f"== {zipped} (legacy)\n", out)
        self.assertNotIn("check-package-", out)
        faults = [line for line in out.splitlines() if line.startswith("  FAULT ")]
        self.assertEqual(3, len(faults), out)
        self.assertIn("no problem_statement/problem.<lang>.tex", faults[0])
        self.assertIn("v does not compile", faults[1])
        self.assertIn("w.cpp does not compile", faults[2])
        self.assertIn("PACKAGES FAIL: broken.zip", out)


if __name__ == "__main__":
    unittest.main()
