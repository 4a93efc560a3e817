"""The 2025-09 version of a problem's package (what the newer preparation
tools read): problem.yaml with the stored time limit and the output limit,
statement/, output_validator/ (singular), a tc.yaml description beside
every case, the validation data (data/invalid_input/ from the rows of the
validator's case table that it must reject; for a problem with an output
table, data/invalid_output/ and data/valid_output/), and
submissions/submissions.yaml saying for each solver what expected.txt
says, as permitted/required verdict sets judged over every case."""

import os

from . import case_tables, generators as package_generators
from ..expectations import parts
from .content import ExportError, LICENSE, RIGHTS_OWNER, SOURCE, VALIDATOR_DEFINE, kit_time_limit, \
    problem_uuid, write_file, yaml_float, yaml_string

FORMAT_VERSION = "2025-09"
# The limit is written as stored (to 0.1 s), so its resolution is 0.1 s.
TIME_RESOLUTION = 0.1
# The format's defaults, written out: the limit must be at least twice the
# slowest accepted run, and a run must take 1.5 x the limit to count as a
# time limit beyond doubt.
AC_TO_TIME_LIMIT = 2.0
TIME_LIMIT_TO_TLE = 1.5
# The kit's failure kinds as the format's verdicts.
VERDICTS = {"wrong-answer": ["WA"], "time-limit": ["TLE"], "run-time-error": ["RTE"], "rejected": ["WA", "TLE", "RTE"]}
# A folder whose own rule says exactly one required kind and nothing more.
PLAIN_FOLDERS = {"wrong-answer": "wrong_answer", "time-limit": "time_limit_exceeded", "run-time-error": "run_time_error",
                 "rejected": "rejected"}
# The output table of a problem, in its kit folder.
OUTPUT_TABLE = "output_cases.txt"


def placement(kind):
    """(folder, [(permitted, required)]) of an expectation: every rule must
    hold; required None means no required verdict. One required kind
    alone has a folder of its own; anything else (two required kinds, an
    optional one) goes to rejected/, with one rule per required kind, since
    one set of required verdicts means "at least one of them"."""
    if kind == "accepted":
        return "accepted", [(["AC"], None)]
    named = parts(kind)
    permitted = ["AC"] + sorted({v for name, _ in named for v in VERDICTS[name]}, key=["WA", "TLE", "RTE"].index)
    rules = [(permitted, VERDICTS[name]) for name, required in named if required]
    if len(named) == 1:
        return PLAIN_FOLDERS[named[0][0]], rules
    return "rejected", rules


def submissions_yaml(kinds):
    """One entry per solver and rule; a second rule of one solver takes a
    second pattern that matches the same file."""
    lines = []
    for solver, kind in kinds.items():
        folder, rules = placement(kind)
        patterns = [f"{folder}/{solver}.cpp", f"{folder}/{solver}.*", f"{folder}/{solver}*.cpp"]
        if len(rules) > len(patterns):
            raise ExportError(f"{solver}: {kind} needs more patterns than there are")
        for pattern, (permitted, required) in zip(patterns, rules):
            lines.append(f"{pattern}:")
            lines.append(f"  permitted: [{', '.join(permitted)}]")
            if required:
                lines.append(f"  required: [{', '.join(required)}]")
    return "\n".join(lines) + "\n"


def problem_yaml(content):
    problem = content.problem
    limit = kit_time_limit(content.run)
    return "\n".join([
        f"problem_format_version: {FORMAT_VERSION}",
        f"name: {yaml_string(content.title)}",
        f"uuid: {problem_uuid(problem)}",
        f"source: {yaml_string(SOURCE)}",
        f"license: {LICENSE}",
        f"rights_owner: {yaml_string(RIGHTS_OWNER)}",
        "limits:",
        f"  time_limit: {yaml_float(limit)}",
        f"  time_resolution: {yaml_float(TIME_RESOLUTION)}",
        "  time_multipliers:",
        f"    ac_to_time_limit: {yaml_float(AC_TO_TIME_LIMIT)}",
        f"    time_limit_to_tle: {yaml_float(TIME_LIMIT_TO_TLE)}",
        f"  memory: {problem.memory_mb}",
        f"  output: {problem.output_mb}"]) + "\n"


def case_yaml(description):
    return f"description: {yaml_string(description)}\n"


def write_validation_data(content, folder):
    """data/invalid_input/ from the validator's case table, and the output
    table's cases; returns their counts."""
    problem = content.problem
    table = case_tables.validator_table(os.path.dirname(problem.folder), problem.validator)
    invalid = case_tables.rejected_inputs(table) if table else []
    for number, (name, data) in enumerate(invalid, 1):
        base = os.path.join(folder, "data", "invalid_input", case_tables.slug(number, name))
        write_file(base + ".in", data)
        write_file(base + ".yaml", case_yaml(name))
    outputs = os.path.join(problem.folder, OUTPUT_TABLE)
    rows = case_tables.output_cases(outputs) if os.path.isfile(outputs) else []
    if rows and problem.output_validator is None:
        raise ExportError(f"{outputs}: output cases need an output validator")
    counts = {"valid_output": 0, "invalid_output": 0}
    for name, given, answer, output, accepted in rows:
        group = "valid_output" if accepted else "invalid_output"
        counts[group] += 1
        base = os.path.join(folder, "data", group, case_tables.slug(counts[group], name))
        for suffix, data in ((".in", given), (".ans", answer), (".out", output), (".yaml", case_yaml(name))):
            write_file(base + suffix, data)
    return len(invalid), counts


def build(content, folder):
    """Writes the 2025-09 package into the empty folder; returns a line on
    its limit, folders and validation data."""
    problem = content.problem

    def describe(base, plan):
        write_file(base + ".yaml", case_yaml(plan.note or plan.plan_line))
    made = content.write_tests(folder, "sample", content.samples, describe)
    made += content.write_tests(folder, "secret", content.secret, describe)
    package_generators.write(content, folder, made, package_generators.YAML)
    invalid, outputs = write_validation_data(content, folder)
    with open(content.statement, "rb") as f:
        write_file(os.path.join(folder, "statement", "problem.en.tex"), f.read())
    write_file(os.path.join(folder, "input_validators", content.name, problem.validator + ".cpp"),
               content.source(problem.validator, [VALIDATOR_DEFINE]))
    if problem.output_validator is not None:
        write_file(os.path.join(folder, "output_validator", problem.output_validator + ".cpp"),
                   content.source(problem.output_validator))
    for solver, kind in content.kinds.items():
        write_file(os.path.join(folder, "submissions", placement(kind)[0], solver + ".cpp"), content.source(solver))
    write_file(os.path.join(folder, "submissions", "submissions.yaml"), submissions_yaml(content.kinds))
    write_file(os.path.join(folder, "problem.yaml"), problem_yaml(content))
    placed = ", ".join(f"{s} -> {placement(k)[0]}/" for s, k in content.kinds.items())
    return (f"time limit {kit_time_limit(content.run):g}s; {invalid} invalid inputs, "
            f"{outputs['invalid_output']} invalid and {outputs['valid_output']} valid outputs; {placed}")
