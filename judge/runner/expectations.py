"""Verdicts of single runs and what an expected verdict demands of a
solver's verdicts over all tests of a run.

An expectation is "accepted", one failure kind ("wrong-answer",
"time-limit", "run-time-error", "rejected"), or several failure kinds joined by "+"
("wrong-answer+time-limit"): every named kind must show on some test and
every other test must be accepted. A kind marked "?" may show but need not
("wrong-answer+time-limit?"), for a solver that is near the limit on some
test."""

# OL: more output than the problem's output limit.
AC, WA, PE, TL, ML, OL, RE, FAIL = "AC", "WA", "PE", "TL", "ML", "OL", "RE", "FAIL"
VERDICTS = [AC, WA, PE, TL, ML, OL, RE, FAIL]

# The checker's exit status to a verdict (3, or anything else: checker failure).
CHECKER_VERDICTS = {0: AC, 1: WA, 2: PE}

# failure kind -> the verdicts that show it
FAILURES = {
    "wrong-answer": {WA, PE},
    "time-limit": {TL},
    # A crash, or a solver refusing an input with a non-zero exit status.
    "run-time-error": {RE},
    "rejected": {WA, PE, TL, ML, OL, RE},
}


def parts(kind):
    """[(failure kind, required)] of an expectation."""
    if kind == "accepted":
        return []
    return [(p.rstrip("?"), not p.endswith("?")) for p in kind.split("+")]


def is_valid(kind):
    if kind == "accepted":
        return True
    names = [n for n, _ in parts(kind)]
    return (all(n in FAILURES for n in names) and len(set(names)) == len(names)
            and any(required for _, required in parts(kind)))


def catches(kind, verdict):
    """Whether a test with this verdict shows one of the solver's expected failures."""
    return any(verdict in FAILURES[n] for n, _ in parts(kind))


def is_met(kind, verdicts, time_limits=True):
    """verdicts: the solver's verdict on every test. Without time limits
    (the quick profile) nothing can time out, so an expected time limit
    needs no test to show it."""
    if not verdicts or any(v != AC and not catches(kind, v) for v in verdicts):
        return False
    for name, required in parts(kind):
        if not required or (name == "time-limit" and not time_limits):
            continue
        if not any(v in FAILURES[name] for v in verdicts):
            return False
    return True
