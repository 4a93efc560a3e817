"""Reads a contest package of either version of the open problem package
format from its files: problem.yaml (the flat subset of YAML the format's
files use, with flow lists), the version and what follows from it (the
statement's folder, the output validator's folder, the submission folders
and their rules from submissions.yaml), and the test cases."""

import fnmatch
import os
import re

ACCEPT, REJECT = 42, 43
LEGACY, MODERN = "legacy", "2025-09"
DEFAULT_MULTIPLIER, DEFAULT_MARGIN, DEFAULT_MEMORY_MB, DEFAULT_OUTPUT_MB = 5.0, 2.0, 2048, 8
DEFAULT_AC_TO_LIMIT, DEFAULT_LIMIT_TO_TLE, DEFAULT_RESOLUTION = 2.0, 1.5, 1.0
# The package's own name (it is typeset in the statement's header) and
# every name inside it.
PACKAGE_NAME = re.compile(r"^[a-z0-9]+$")
NAME = re.compile(r"^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$")

KNOWN_KEYS = {
    LEGACY: {"type", "name", "uuid", "author", "source", "source_url", "license", "rights_owner", "limits",
             "validation", "validator_flags", "grading", "keywords"},
    MODERN: {"problem_format_version", "type", "name", "uuid", "version", "credits", "source", "license",
             "rights_owner", "embargo_until", "limits", "keywords", "languages", "allow_file_writing",
             "constants"},
}
KNOWN_LIMITS = {
    LEGACY: {"time_multiplier", "time_safety_margin", "memory", "output", "code", "compilation_time",
             "compilation_memory", "validation_time", "validation_memory", "validation_output"},
    MODERN: {"time_limit", "time_resolution", "time_multipliers", "memory", "output", "code", "compilation_time",
             "compilation_memory", "validation_time", "validation_memory", "validation_output", "validation_passes"},
}
# Submission folders: the verdict of a legacy folder (the first failure's);
# the default rule (permitted, required) of a 2025-09 folder.
LEGACY_FOLDERS = {"accepted": "AC", "wrong_answer": "WA", "time_limit_exceeded": "TLE", "run_time_error": "RTE"}
MODERN_FOLDERS = {
    "accepted": (["AC"], None),
    "rejected": (["AC", "WA", "TLE", "RTE"], ["WA", "TLE", "RTE"]),
    "wrong_answer": (["AC", "WA"], ["WA"]),
    "time_limit_exceeded": (["AC", "TLE"], ["TLE"]),
    "run_time_error": (["AC", "RTE"], ["RTE"]),
    "brute_force": (["AC", "TLE", "RTE"], ["TLE", "RTE"]),
}


class PackageError(Exception):
    pass


def _scalar(value):
    if value.startswith("[") and value.endswith("]"):
        return [_scalar(v.strip()) for v in value[1:-1].split(",") if v.strip()]
    if len(value) >= 2 and value[0] == value[-1] and value[0] in "'\"":
        return value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
    return value


def parse_yaml(text, where="problem.yaml"):
    """Nested maps by indentation, scalars as strings, [a, b] as lists."""
    root, stack = {}, [(-1, None)]
    stack[0] = (-1, root)
    for raw in text.splitlines():
        line = raw.split(" #")[0].rstrip() if not raw.lstrip().startswith("#") else ""
        if not line.strip():
            continue
        indent = len(line) - len(line.lstrip())
        key, sep, value = line.strip().partition(":")
        if not sep:
            raise PackageError(f"{where}: cannot read the line {raw!r}")
        while stack[-1][0] >= indent:
            stack.pop()
        parent = stack[-1][1]
        value = value.strip()
        if not value:
            parent[key] = {}
            stack.append((indent, parent[key]))
        else:
            parent[key] = _scalar(value)
    return root


def _read_yaml(path):
    with open(path, encoding="utf-8") as f:
        return parse_yaml(f.read(), os.path.basename(path))


def _cases(folder, suffixes):
    """(stem, base path) of the cases in a folder that have every suffix."""
    if not os.path.isdir(folder):
        return []
    names = sorted(os.listdir(folder))
    stems = sorted({os.path.splitext(n)[0] for n in names if n.endswith(suffixes)})
    cases = []
    for stem in stems:
        missing = [s for s in suffixes if not os.path.isfile(os.path.join(folder, stem + s))]
        if missing:
            raise PackageError(f"{os.path.basename(folder)}/{stem}: no {' or '.join(missing)} beside the others")
        cases.append((stem, os.path.join(folder, stem)))
    return cases


class Package:
    """One package folder; name: the folder's (or zip's) base name."""

    def __init__(self, folder, name=None):
        self.folder = folder
        self.name = name or os.path.basename(os.path.normpath(folder))
        path = os.path.join(folder, "problem.yaml")
        if not os.path.isfile(path):
            raise PackageError(f"{folder}: no problem.yaml")
        self.config = _read_yaml(path)
        self.version = MODERN if self.config.get("problem_format_version") == MODERN else LEGACY
        if "problem_format_version" in self.config and self.version != MODERN:
            raise PackageError(f"problem.yaml: problem_format_version {self.config['problem_format_version']} "
                               f"is neither absent (legacy) nor {MODERN}")
        unknown = set(self.config) - KNOWN_KEYS[self.version]
        if unknown:
            raise PackageError(f"problem.yaml: unknown keys for {self.version}: {', '.join(sorted(unknown))}")
        limits = self.config.get("limits", {})
        if set(limits) - KNOWN_LIMITS[self.version]:
            raise PackageError(f"problem.yaml: unknown limits {', '.join(sorted(set(limits) - KNOWN_LIMITS[self.version]))}")
        self.memory_mb = int(limits.get("memory", DEFAULT_MEMORY_MB))
        self.output_mb = float(limits.get("output", DEFAULT_OUTPUT_MB))
        if self.version == LEGACY:
            self.multiplier = float(limits.get("time_multiplier", DEFAULT_MULTIPLIER))
            self.margin = float(limits.get("time_safety_margin", DEFAULT_MARGIN))
            self.custom = self.config.get("validation", "default").split()[0] == "custom"
            self.flags = self.config.get("validator_flags", "").split()
            self.statement_folder = "problem_statement"
            output_root = os.path.join(folder, "output_validators")
            self.output_validators = sorted(os.path.join(output_root, v) for v in os.listdir(output_root)) \
                if os.path.isdir(output_root) else []
        else:
            if "uuid" not in self.config or "name" not in self.config:
                raise PackageError("problem.yaml: 2025-09 needs a uuid and a name")
            multipliers = limits.get("time_multipliers", {})
            self.time_limit = float(limits["time_limit"]) if "time_limit" in limits else None
            self.resolution = float(limits.get("time_resolution", DEFAULT_RESOLUTION))
            self.ac_to_limit = float(multipliers.get("ac_to_time_limit", DEFAULT_AC_TO_LIMIT))
            self.limit_to_tle = float(multipliers.get("time_limit_to_tle", DEFAULT_LIMIT_TO_TLE))
            single = os.path.join(folder, "output_validator")
            self.output_validators = [single] if os.path.isdir(single) else []
            self.custom = bool(self.output_validators)
            self.flags = []
            self.statement_folder = "statement"
        if self.custom != bool(self.output_validators) or len(self.output_validators) > 1:
            raise PackageError("validation: custom needs exactly one output validator, default none")
        self.tests = []
        for group in ("sample", "secret"):
            base = os.path.join(folder, "data", group)
            if group == "secret" and not os.path.isdir(base):
                raise PackageError("no data/secret")
            self.tests += [(f"{group}/{stem}", path) for stem, path in _cases(base, (".in", ".ans"))]
        data = os.path.join(folder, "data")
        self.invalid_inputs = _cases(os.path.join(data, "invalid_input"), (".in",))
        self.output_cases = [(f"invalid_output/{s}", p, False)
                             for s, p in _cases(os.path.join(data, "invalid_output"), (".in", ".ans", ".out"))] + \
                            [(f"valid_output/{s}", p, True)
                             for s, p in _cases(os.path.join(data, "valid_output"), (".in", ".ans", ".out"))]
        if self.version == LEGACY and (self.invalid_inputs or self.output_cases):
            raise PackageError("data/: only sample/ and secret/ belong to a legacy package")
        self.timelimit_file = None
        if os.path.isfile(os.path.join(folder, ".timelimit")):
            with open(os.path.join(folder, ".timelimit")) as f:
                self.timelimit_file = float(f.read().strip())

    def input_validators(self):
        root = os.path.join(self.folder, "input_validators")
        return sorted(os.path.join(root, v) for v in os.listdir(root)) if os.path.isdir(root) else []

    def statements(self):
        folder = os.path.join(self.folder, self.statement_folder)
        return sorted(os.path.join(folder, f) for f in os.listdir(folder)
                      if re.fullmatch(r"problem(\.[a-z]{2,3})?\.tex", f)) if os.path.isdir(folder) else []

    def submissions(self):
        """(folder, entry, path) of every submission in a folder of the
        version."""
        known = LEGACY_FOLDERS if self.version == LEGACY else MODERN_FOLDERS
        root = os.path.join(self.folder, "submissions")
        found = []
        for where in sorted(os.listdir(root)) if os.path.isdir(root) else []:
            if where in known and os.path.isdir(os.path.join(root, where)):
                found += [(where, entry, os.path.join(root, where, entry))
                          for entry in sorted(os.listdir(os.path.join(root, where)))]
        return found

    def rules(self, where, entry):
        """[(permitted, required)] of a 2025-09 submission: every pattern of
        submissions.yaml that matches it, or its folder's default."""
        path = os.path.join(self.folder, "submissions", "submissions.yaml")
        listed = _read_yaml(path) if os.path.isfile(path) else {}
        rules = []
        for pattern, rule in listed.items():
            if isinstance(rule, dict) and fnmatch.fnmatchcase(f"{where}/{entry}", pattern):
                default = MODERN_FOLDERS[where]
                rules.append((rule.get("permitted", default[0]), rule.get("required")))
        return rules or [MODERN_FOLDERS[where]]
