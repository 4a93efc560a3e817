"""The records the verdict run passes around: what a run is asked to do
(Settings), what it judges (Solver, Test), what one solver run is held to
(Limits, Job), what it finds (Result), and one problem's whole run
(ProblemRun). Plain data only, so that every module can name them without
importing the run loop."""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import Callable, Protocol

from .stored_limit import StoredLimits
from .plans import PlannedTest, Problem


class Memo(Protocol):
    """What the run loop asks of a result cache (result_cache.ResultCache,
    which imports this module, so it is named here by what it does): each
    call gives the kept value, or makes it with the function it is handed."""

    def input(self, problem: Problem, planned: PlannedTest, generator: str | None, target: str,
              make: Callable[[], str]) -> str: ...

    def validation(self, problem: Problem, validator: str, target: str,
                   validate: Callable[[], tuple]) -> tuple: ...

    def verdict(self, job: Job, limits: dict, judge: Callable[[], Result], fresh: bool = False) -> Result: ...

# Processes a solution may have alive at once (threads not counted).
PROCESS_LIMIT = 32
# The quick profile judges no time limits, but stops a run at this much CPU
# time as TL: a slow-on-purpose solver on a quick test of 10^9 rounds then
# ends in seconds, by a figure the machine's load barely moves, so the
# verdict is kept like any other (a run the wall clock stops is not).
QUICK_CPU_STOP = 5.0


@dataclass
class Settings:
    bin_dirs: list[str]      # where programs are looked up, in order
    work_dir: str
    jobs: int
    quick: bool              # quick profile: only tests marked quick
    time_limits: bool        # False: no time limits, only a long guard
    memory_limits: bool
    guard_seconds: float     # the wall-clock guard without time limits
    solver: str | None = None          # only this solver of the problem's list
    solutions: list[Solver] = field(default_factory=list)   # outside the lists, judged alone
    recalibrate: bool = False          # measure the limit in this run, not the stored one
    cache: Memo | None = None          # None: everything afresh, nothing kept
    sandbox: bool = False              # untrusted programs run in the sandbox (sandbox.choose() decided)


@dataclass
class Solver:
    name: str
    command: list[str] | None   # the program and any arguments before the test
    kind: str | None            # the expectation; None: reported, not judged


@dataclass
class Test:
    problem: str
    planned: PlannedTest     # its line of the plan (or a drawn stress test's)
    input: str
    answer: str = ""
    valid: bool = False
    unusable: str = ""       # why the test cannot be used; "" when it can
    bounds: list[tuple] = field(default_factory=list)   # the validator's bound report (bounds.py)

    @property
    def name(self) -> str:
        return self.planned.name

    @property
    def plan_line(self) -> str:
        return self.planned.plan_line


@dataclass
class Result:
    problem: str
    test: str
    solver: str
    verdict: str
    cpu: float | None        # None: not measured
    memory_kb: int | None
    message: str
    stopped: bool = False    # stopped before it ended by itself
    # False for a result that must not be kept: a kit failure, a launch
    # that lost its figures, a run stopped by the wall clock (load decides).
    keep: bool = True


@dataclass(frozen=True)
class TimeLimit:
    """A problem run's time limit, settled once (judging.settle_limit) and
    read by everything that shows, applies or exports it."""
    seconds: float
    source: str         # where it comes from, as the report names it
    calibrated: bool    # the limit calibrate stored; False: measured in this run
    judged: bool        # verdicts are held to it (not in the quick profile or with --no-time-limits)


@dataclass
class ProblemRun:
    problem: Problem
    tests: list[Test] = field(default_factory=list)
    results: list[Result] = field(default_factory=list)
    errors: list[str] = field(default_factory=list)      # invalid tests, broken tools
    missing: list[str] = field(default_factory=list)     # solvers not built
    solvers: list[Solver] = field(default_factory=list)  # the Solvers judged, in table order
    limit: TimeLimit | None = None                       # None until settled (never, in a run with errors)
    stored: StoredLimits | None = None                   # the calibration file, when read
    reference_times: dict[str, float] = field(default_factory=dict)   # test -> the reference's CPU seconds
    warnings: list[str] = field(default_factory=list)

    @property
    def reference_time(self) -> float:
        return max(self.reference_times.values(), default=0.0)

    @property
    def judged_limit(self) -> TimeLimit | None:
        """The time limit when verdicts are held to it, else None."""
        return self.limit if self.limit is not None and self.limit.judged else None


@dataclass
class Limits:
    """What one solver run is held to."""
    time_limit: float | None   # judged CPU seconds; None: only the guard
    memory_mb: int | None      # judged peak memory, also the stack's limit; None: not judged
    guard_seconds: float       # the wall-clock guard without a time limit
    output_mb: int | None = None   # standard output and error together; None: none
    sandbox: bool = False      # run inside the sandbox
    processes: int = PROCESS_LIMIT
    cpu_cap: float | None = None   # without a time limit: the CPU stop (TL); None: only the guard

    def cpu_stop(self) -> float | None:
        # Past twice the limit, so that the verdict rests on the final CPU
        # time and a time limit by less than a factor two shows as such.
        return self.cpu_cap if self.time_limit is None else 2 * self.time_limit + 0.1

    def wall(self) -> float:
        # The wall guard catches programs that wait instead of computing.
        return self.guard_seconds if self.time_limit is None else 3 * self.cpu_stop() + 5

    def output_bytes(self) -> int | None:
        return None if self.output_mb is None else self.output_mb << 20

    def figures(self) -> dict:
        """Every figure the run is held to, as plain values (the cache's key)."""
        return {"time_limit": self.time_limit, "memory_mb": self.memory_mb, "stack_mb": self.memory_mb,
                "cpu_stop": self.cpu_stop(), "wall": self.wall(), "output_mb": self.output_mb,
                "processes": self.processes, "sandbox": self.sandbox}


@dataclass
class Job:
    """One solver on one test: everything its verdict depends on."""
    problem: str
    test: Test
    solver: str
    command: list[str]        # the solver's program and its leading arguments
    tools: dict[str, str | None]   # role -> path; the launcher and the checker are used
    limits: Limits
    output: str
    # An output equal byte for byte to the reference's answer is accepted
    # without asking the checker (for runs that judge many small tests).
    equal_is_accepted: bool = False
