"""Time limits: the rule that turns the reference's CPU times into a limit,
and the per-problem file (judge/<problem>/time_limit.txt) that keeps a calibrated
limit, so that every verdict run on any machine load judges by the same
figure. The file is "<key> <value>" lines with '#' comments, written by
`run.py calibrate` and meant to be committed."""

import math
import os
from dataclasses import dataclass, field

FILE_NAME = "time_limit.txt"


class LimitsError(Exception):
    pass


def limit_from(slowest, factor, floor):
    """max(floor, factor x the reference's slowest time), rounded up to 0.1 s."""
    # The small allowance keeps 2.0000000001 (float noise) at 2.0.
    return max(float(floor), math.ceil(factor * slowest * 10 - 1e-6) / 10)


@dataclass
class StoredLimits:
    time_limit: float
    factor: float
    floor: float
    reference: str
    date: str
    cores: int
    runs: int
    load: str = ""
    times: dict[str, float] = field(default_factory=dict)   # test -> the reference's median CPU seconds

    def slowest(self):
        """(test, seconds) of the reference's slowest test."""
        return max(self.times.items(), key=lambda item: (item[1], item[0]), default=("", 0.0))


def path_of(problem):
    return os.path.join(problem.folder, FILE_NAME)


def shown_path(path):
    """The path relative to the current folder when it lies below it."""
    relative = os.path.relpath(path)
    return path if relative.startswith("..") else relative


def read_limits(path):
    """The stored limits, or None when the file does not exist."""
    try:
        with open(path) as f:
            text = f.read()
    except FileNotFoundError:
        return None
    except OSError as e:
        raise LimitsError(f"{path}: {e.strerror}")
    fields, times = {}, {}
    for number, raw in enumerate(text.splitlines(), 1):
        words = raw.partition("#")[0].split()
        if not words:
            continue
        try:
            if words[0] == "test" and len(words) == 3:
                times[words[1]] = float(words[2])
            elif len(words) >= 2:
                fields[words[0]] = " ".join(words[1:])
            else:
                raise ValueError
        except ValueError:
            raise LimitsError(f"{path}:{number}: expected '<key> <value>' or 'test <name> <seconds>'")
    try:
        return StoredLimits(time_limit=float(fields["time_limit"]), factor=float(fields["factor"]),
                            floor=float(fields["floor"]), reference=fields["reference"], date=fields.get("date", ""),
                            cores=int(fields.get("cores", 0)), runs=int(fields.get("runs", 0)),
                            load=fields.get("load", ""), times=times)
    except KeyError as e:
        raise LimitsError(f"{path}: no {e.args[0]} line")
    except ValueError as e:
        raise LimitsError(f"{path}: {e}")


def stale_calibration(stored, problem):
    """A one-line warning (in a list) when the stored limit was calibrated
    by another rule or reference than config.json names now; else []."""
    then = (stored.factor, stored.floor, stored.reference)
    now = (float(problem.time_factor), float(problem.time_floor), problem.reference)
    if then == now:
        return []
    return [f"{shown_path(path_of(problem))} was calibrated with factor {then[0]:g}, floor {then[1]:g}s, "
            f"reference {then[2]}; config.json says factor {now[0]:g}, floor {now[1]:g}s, reference {now[2]}: "
            "run calibrate"]


def write_limits(path, problem_name, stored):
    slowest_test, slowest = stored.slowest()
    lines = [
        f"# Time limit of {problem_name}, written by `python3 judge/run.py calibrate`.",
        f"# limit = max(floor, factor x the reference's slowest median CPU time), rounded up to 0.1 s:",
        f"# max({stored.floor:g}, {stored.factor:g} x {slowest:.3f} s on test {slowest_test}).",
        "# Verdict runs judge by time_limit; calibrate again after changing the",
        "# reference, the plan or the machine, on an otherwise idle machine.",
        f"time_limit {stored.time_limit:.1f}",
        f"factor {stored.factor:g}",
        f"floor {stored.floor:g}",
        f"reference {stored.reference}",
        f"date {stored.date}",
        f"cores {stored.cores}",
        f"load {stored.load or 'unknown'}  # load average (1, 5, 15 min) when calibrated",
        f"runs {stored.runs}",
        "# the reference's median CPU seconds on each test",
    ]
    lines += [f"test {name} {seconds:.3f}" for name, seconds in stored.times.items()]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def write_floor(path, problem_name, factor, floor, reference, date):
    """The limit file of a problem whose reference was never measured: the
    floor of its rule, until calibrate writes the measured limit."""
    lines = [
        f"# Time limit of {problem_name}, written by `python3 judge/run.py new-problem`: the floor",
        "# of its rule, not measured. Run calibrate on an otherwise idle machine",
        "# once the reference is written.",
        f"time_limit {float(floor):.1f}",
        f"factor {factor:g}",
        f"floor {floor:g}",
        f"reference {reference}",
        f"date {date}",
        "cores 0",
        "runs 0",
    ]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
