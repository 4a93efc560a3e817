"""Bound coverage: which extremes of the input's bounded quantities the
tests of a problem reach. Each validator, asked through the environment
variable VALIDATOR_BOUNDS, writes for a valid test one line per quantity
it read or checked, "bound <lo> <hi> <smallest> <largest> <what>"; a
problem's coverage joins the lines of all its valid tests. A bound that no
valid test can reach is declared in the plan with its reason (plans.py)
and shown as such, not as a gap."""

import os
from dataclasses import dataclass

VARIABLE = "VALIDATOR_BOUNDS"


def ask_validators():
    """Every validator the kit starts from now on reports its bounds."""
    os.environ[VARIABLE] = "1"


def parse(text):
    """[(what, lo, hi, smallest, largest)] of a validator's report; lines
    of any other shape are left out."""
    found = []
    for line in text.splitlines():
        words = line.split(" ", 5)
        if len(words) == 6 and words[0] == "bound":
            try:
                found.append((words[5], *(int(w) for w in words[1:5])))
            except ValueError:
                continue
    return found


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return parse(f.read())
    except OSError:
        return []


@dataclass
class Coverage:
    what: str
    lo: int
    hi: int
    smallest: int
    largest: int
    # The plan's reason why no valid test can reach the bound ("" : none declared).
    lower_unreachable: str = ""
    upper_unreachable: str = ""

    @property
    def reaches_lo(self):
        return self.smallest <= self.lo

    @property
    def reaches_hi(self):
        return self.largest >= self.hi


def coverage(reports):
    """The Coverage of every quantity over the reports (one list per test),
    in the order first met."""
    joined = {}
    for report in reports:
        for what, lo, hi, smallest, largest in report:
            seen = joined.get(what)
            if seen is None:
                joined[what] = Coverage(what, lo, hi, smallest, largest)
            else:
                seen.lo, seen.hi = min(seen.lo, lo), max(seen.hi, hi)
                seen.smallest, seen.largest = min(seen.smallest, smallest), max(seen.largest, largest)
    return list(joined.values())


def _sides(row):
    """(side, reached, phrase, declared reason) of both bounds of a row."""
    return [("lower", row.reaches_lo, f"{row.what} never below {row.smallest:,} of {row.lo:,}", row.lower_unreachable),
            ("upper", row.reaches_hi, f"{row.what} never above {row.largest:,} of {row.hi:,}", row.upper_unreachable)]


def unreached(rows):
    """One phrase per bound that no test reaches and the plan does not
    declare unreachable."""
    return [phrase for row in rows for _, reached, phrase, why in _sides(row) if not reached and not why]


def cannot_be_reached(rows):
    """One phrase per bound no test reaches that the plan declares
    unreachable, with its reason."""
    return [f"{phrase}, cannot be reached: {why}" for row in rows
            for _, reached, phrase, why in _sides(row) if not reached and why]




def problem_coverage(run):
    """The Coverage rows of a problem's run, from its valid tests, with the
    plan's declarations of unreachable bounds."""
    rows = coverage(t.bounds for t in run.tests if t.valid and t.bounds)
    declared = getattr(run.problem, "unreachable", {})
    for row in rows:
        row.lower_unreachable = declared.get((row.what, "lower"), "")
        row.upper_unreachable = declared.get((row.what, "upper"), "")
    return rows


def declaration_warnings(run):
    """The plan's declarations of unreachable bounds that do not hold: a
    test reaches the bound, or the validator reports no such quantity."""
    rows = problem_coverage(run)
    if not rows:
        return []
    warnings = [f"the plan declares the {side} bound of {row.what} unreachable, but a test reaches it"
                for row in rows for side, reached, _, why in _sides(row) if reached and why]
    known = {row.what for row in rows}
    warnings += [f"the plan declares the {side} bound of {what} unreachable, but the validator reports no {what}"
                 for what, side in getattr(run.problem, "unreachable", {}) if what not in known]
    return warnings


def format_lines(run):
    """The lines under a problem's table: the bounds no test reaches, and
    those that cannot be reached, with the plan's reason."""
    rows = problem_coverage(run)
    return ([f"   bound not reached: {phrase}" for phrase in unreached(rows)] +
            [f"   bound {phrase}" for phrase in cannot_be_reached(rows)])
