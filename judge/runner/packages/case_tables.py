"""Reads the kit's case tables (the format of tests/support/case_table.hpp:
`case:` starts an entry, `field: "quoted" "pieces"` add to a field, '#'
starts a comment line) for the validation data of contest packages: the
rows of a validator's table that it must reject become invalid inputs, and
a problem's table of outputs (fields in, ans, out and verdict) gives the
outputs its output validator must reject or accept."""

import os
import re

ESCAPES = {"n": b"\n", "t": b"\t", "r": b"\r", "\\": b"\\", '"': b'"'}
# Fields whose value is quoted text, joined over pieces and repeated lines.
TEXT_FIELDS = {"in", "out", "err", "ans"}


class CaseTableError(Exception):
    pass


def _quoted(value, where):
    """The bytes of the quoted pieces of one field value."""
    data, i = bytearray(), 0
    while True:
        while i < len(value) and value[i].isspace():
            i += 1
        if i == len(value):
            return bytes(data)
        if value[i] != '"':
            raise CaseTableError(f"{where}: expected a quoted string")
        i += 1
        while True:
            if i == len(value):
                raise CaseTableError(f"{where}: unterminated string")
            c = value[i]
            i += 1
            if c == '"':
                break
            if c != "\\":
                data += c.encode()
                continue
            e = value[i:i + 1]
            if e == "x" and re.fullmatch(r"[0-9a-fA-F]{2}", value[i + 1:i + 3]):
                data.append(int(value[i + 1:i + 3], 16))
                i += 3
            elif e in ESCAPES:
                data += ESCAPES[e]
                i += 1
            else:
                raise CaseTableError(f"{where}: unknown escape \\{e}")


def parse(text, path):
    """[{"case": name, "line": n, field: value}]: text fields as bytes,
    the others as stripped strings."""
    cases = []
    for number, line in enumerate(text.splitlines(), 1):
        stripped = line.strip()
        if not stripped or stripped.startswith("#"):
            continue
        field, sep, value = stripped.partition(":")
        where = f"{path}:{number}"
        if not sep:
            raise CaseTableError(f"{where}: expected 'field: value'")
        if field == "case":
            cases.append({"case": value.strip(), "line": number})
            continue
        if not cases:
            raise CaseTableError(f"{where}: a field before the first 'case:'")
        if field in TEXT_FIELDS:
            cases[-1][field] = cases[-1].get(field, b"") + _quoted(value, where)
        else:
            cases[-1][field] = value.strip()
    return cases


def read(path):
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), path)


def rejected_inputs(path):
    """(name, input bytes) of every row the validator must reject: a
    status other than 0, run without arguments."""
    return [(c["case"], c.get("in", b"")) for c in read(path)
            if c.get("status", "0") != "0" and "args" not in c]


def output_cases(path):
    """(name, input, answer, output, accepted) of every row of an output
    table; verdict is `accepted` or `rejected`."""
    rows = []
    for c in read(path):
        if c.get("verdict") not in ("accepted", "rejected") or not all(k in c for k in ("in", "ans", "out")):
            raise CaseTableError(f"{path}:{c['line']}: an output case needs in, ans, out and "
                                 "verdict: accepted|rejected")
        rows.append((c["case"], c["in"], c["ans"], c["out"], c["verdict"] == "accepted"))
    return rows


def slug(number, name):
    """A file name the package format allows: 03-leading-zero."""
    words = re.sub(r"[^a-zA-Z0-9]+", "-", name).strip("-").lower()
    return f"{number:02d}-{words}"[:100]


def validator_table(judge_dir, validator):
    """The validator's case table, if the kit has one."""
    path = os.path.join(judge_dir, "tests", validator + ".cases")
    return path if os.path.isfile(path) else None
