"""Bound coverage: which extremes of the input's bounded quantities the
tests of a problem reach. Each validator, asked through the environment
variable VALIDATOR_BOUNDS, writes for a valid test one line per quantity
it read or checked, "bound <lo> <hi> <smallest> <largest> <what>"; a
problem's coverage joins the lines of all its valid tests."""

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


def unreached(rows):
    """One phrase per bound that no test reaches."""
    phrases = []
    for row in rows:
        if not row.reaches_lo:
            phrases.append(f"{row.what} never below {row.smallest:,} of {row.lo:,}")
        if not row.reaches_hi:
            phrases.append(f"{row.what} never above {row.largest:,} of {row.hi:,}")
    return phrases


def problem_coverage(run):
    """The Coverage rows of a problem's run, from its valid tests."""
    return coverage(t.bounds for t in run.tests if t.valid and t.bounds)


def format_lines(run):
    """The lines under a problem's table: the bounds no test reaches."""
    rows = problem_coverage(run)
    return [f"   bound not reached: {phrase}" for phrase in unreached(rows)]
