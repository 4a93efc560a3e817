"""Verdicts of single runs and what an expected verdict demands of a
solver's verdicts over all tests of a run."""

AC, WA, PE, TL, ML, RE, FAIL = "AC", "WA", "PE", "TL", "ML", "RE", "FAIL"
VERDICTS = [AC, WA, PE, TL, ML, RE, FAIL]

# The checker's exit status to a verdict (3, or anything else: checker failure).
CHECKER_VERDICTS = {0: AC, 1: WA, 2: PE}

# expectation -> (text for the table, the verdicts that catch the solver,
# the verdicts it may get on other tests)
EXPECTATIONS = {
    "accepted": ("accepted on all tests", set(), {AC}),
    "wrong-answer": ("wrong answer on some test", {WA, PE}, {AC, WA, PE}),
    "time-limit": ("time limit on some test", {TL}, {AC, TL}),
    "rejected": ("rejected on some test", {WA, PE, TL, ML, RE}, {AC, WA, PE, TL, ML, RE}),
}


def describe(kind):
    return EXPECTATIONS[kind][0]


def catches(kind, verdict):
    """Whether a test with this verdict shows the solver's expected failure."""
    return verdict in EXPECTATIONS[kind][1]


def is_met(kind, verdicts, time_limits=True):
    """verdicts: the solver's verdict on every test. Without time limits
    (the quick profile) nothing can time out, so a solver expected to time
    out must merely pass every test."""
    _, catching, allowed = EXPECTATIONS[kind]
    if not verdicts or any(v not in allowed for v in verdicts):
        return False
    if kind == "time-limit" and not time_limits:
        return True
    return not catching or any(v in catching for v in verdicts)
