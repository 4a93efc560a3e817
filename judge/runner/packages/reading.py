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


# The format's type of every scalar key of problem.yaml (a dotted path
# below limits), per version: what a tool that reads the format strictly
# accepts there. A float key holding an integer (time_limit: 1) is read as
# an incompatible value and skipped; several keys may also be a mapping
# (a name per language, a list of sources with their URLs).
TEXT, TEXT_OR_MAP, TEXT_OR_LIST = (str,), (str, dict), (str, list)
KEY_TYPES = {
    LEGACY: {"type": TEXT, "name": TEXT, "uuid": TEXT, "author": TEXT, "source": TEXT, "source_url": TEXT,
             "license": TEXT, "rights_owner": TEXT, "validation": TEXT, "validator_flags": TEXT,
             "keywords": TEXT, "grading": (dict,), "limits": (dict,),
             "limits.time_multiplier": (float,), "limits.time_safety_margin": (float,),
             **{f"limits.{k}": (int,) for k in ("memory", "output", "code", "compilation_time",
                                                "compilation_memory", "validation_time", "validation_memory",
                                                "validation_output")}},
    MODERN: {"problem_format_version": TEXT, "type": TEXT_OR_LIST, "name": TEXT_OR_MAP, "uuid": TEXT,
             "version": TEXT, "credits": TEXT_OR_MAP, "source": TEXT_OR_MAP + (list,), "license": TEXT,
             "rights_owner": TEXT_OR_MAP + (list,), "embargo_until": TEXT, "keywords": (list,),
             "languages": TEXT_OR_LIST, "allow_file_writing": (bool,), "constants": (dict,), "limits": (dict,),
             "limits.time_limit": (float,), "limits.time_resolution": (float,), "limits.time_multipliers": (dict,),
             "limits.time_multipliers.ac_to_time_limit": (float,),
             "limits.time_multipliers.time_limit_to_tle": (float,),
             **{f"limits.{k}": (int,) for k in ("memory", "output", "code", "compilation_time",
                                                "compilation_memory", "validation_time", "validation_memory",
                                                "validation_output", "validation_passes")}},
}
TYPE_NAMES = {str: "a string", int: "an integer", float: "a float", bool: "a boolean", type(None): "null",
              dict: "a mapping", list: "a list"}
# A plain (unquoted) scalar's type by YAML's core schema; anything else is
# a string.
CORE_SCHEMA = [
    (re.compile(r"~|null|Null|NULL|"), lambda v: None),
    (re.compile(r"true|True|TRUE"), lambda v: True),
    (re.compile(r"false|False|FALSE"), lambda v: False),
    (re.compile(r"[-+]?[0-9]+"), int),
    (re.compile(r"0o[0-7]+"), lambda v: int(v[2:], 8)),
    (re.compile(r"0x[0-9a-fA-F]+"), lambda v: int(v[2:], 16)),
    (re.compile(r"[-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?"), float),
    (re.compile(r"[-+]?\.(inf|Inf|INF)"), lambda v: float(v.replace(".", ""))),
    (re.compile(r"\.nan|\.NaN|\.NAN"), lambda v: float("nan")),
]


class PackageError(Exception):
    pass


def resolve_plain(value):
    """A plain scalar as YAML's core schema reads it."""
    for pattern, convert in CORE_SCHEMA:
        if pattern.fullmatch(value):
            return convert(value)
    return value


def _scalar(value, typed=False):
    if value.startswith("[") and value.endswith("]"):
        return [_scalar(v.strip(), typed) for v in value[1:-1].split(",") if v.strip()]
    if len(value) >= 2 and value[0] == value[-1] and value[0] in "'\"":
        return value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
    return resolve_plain(value) if typed else value


def type_faults(config, version):
    """Every key of a typed problem.yaml (parse_yaml(typed=True)) whose
    value is not of the format's type."""
    faults = []

    def walk(node, prefix):
        for key, value in node.items():
            path = prefix + key
            allowed = KEY_TYPES[version].get(path)
            if allowed is not None and type(value) not in allowed:
                want = " or ".join(TYPE_NAMES[t] for t in allowed)
                hint = f"; write {float(value)!r}" if type(value) is int and float in allowed else ""
                faults.append(f"problem.yaml: {path} is {value!r}, {TYPE_NAMES.get(type(value), 'a value')}; "
                              f"the format's type is {want}{hint}")
            if isinstance(value, dict):
                walk(value, path + ".")
    walk(config, "")
    return faults


def parse_yaml(text, where="problem.yaml", typed=False):
    """Nested maps by indentation, [a, b] as lists; scalars as strings, or
    with typed, as YAML's core schema reads them (quoted ones strings).
    Quoted keys lose their quotes."""
    root, stack = {}, [(-1, None)]
    stack[0] = (-1, root)
    for raw in text.splitlines():
        line = raw.split(" #")[0].rstrip() if not raw.lstrip().startswith("#") else ""
        if not line.strip():
            continue
        indent = len(line) - len(line.lstrip())
        key, sep, value = _split_key(line.strip())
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
            parent[key] = _scalar(value, typed)
    return root


def _split_key(line):
    """(key, ":", value) of a mapping line; a quoted key may hold a colon."""
    if line[:1] in "'\"":
        end = line.find(line[0], 1)
        if end > 0 and line[end + 1:end + 2] == ":":
            return line[1:end], ":", line[end + 2:]
    return line.partition(":")


def _read_yaml(path, typed=False):
    with open(path, encoding="utf-8") as f:
        return parse_yaml(f.read(), os.path.basename(path), typed)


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
        self.type_faults = type_faults(_read_yaml(path, typed=True), self.version)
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
