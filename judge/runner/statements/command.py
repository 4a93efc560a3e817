"""`run.py statement`: each problem's statement as a contest system shows
it, written to OUT/<package name>.pdf (and, with --html, a page beside it):
the body from judge/<problem>/statement/ inside the problem-set class
(typeset.py), the header with the package's short name and the stored
limits, the samples of samples.txt appended with the reference's answers.
One LuaLaTeX run per problem."""

import os
import shutil

from .. import stored_limit
from ..launch.programs import LAUNCHER, TOOL_WALL_LIMIT, find_programs
from ..launch.process import run_program
from ..packages.content import read_samples
from . import html_page as statement_html, typeset as statement
from .typeset import StatementError


def sample_pairs(problem, tools, folder):
    """(input, answer) of every sample, the answer made by the reference."""
    pairs = []
    os.makedirs(folder, exist_ok=True)
    for number, path in enumerate(read_samples(problem), 1):
        given = os.path.join(problem.folder, path)
        answer = os.path.join(folder, f"sample-{number}.reference")
        done = run_program(tools["launcher"], [tools["reference"]], given, answer, answer + ".err", TOOL_WALL_LIMIT)
        if not done.ok:
            raise StatementError(f"{problem.name}: the reference fails on the sample {path}")
        pairs.append((given, answer))
    return pairs


def time_limit_of(problem):
    """The stored limit, as a contest system's whole seconds of the
    legacy version would show it."""
    stored = stored_limit.read_limits(stored_limit.path_of(problem))
    if stored is None:
        raise StatementError(f"{problem.name}: no stored time limit; run `python3 judge/run.py calibrate` first")
    return stored.time_limit


def run(problems, settings, out, html, stream):
    os.makedirs(out, exist_ok=True)
    for problem in problems:
        tools, missing = find_programs([("launcher", LAUNCHER), ("reference", problem.reference)],
                                       settings.bin_dirs)
        if missing:
            raise StatementError(missing[0])
        work = os.path.join(settings.work_dir, problem.package)
        shutil.rmtree(work, ignore_errors=True)
        body = os.path.join(problem.folder, "statement", "problem.en.tex")
        samples = sample_pairs(problem, tools, os.path.join(work, "samples"))
        limit = time_limit_of(problem)
        document = statement.write_document(work, body, problem.package, limit, problem.memory_mb, samples)
        try:
            pdf, overfull = statement.compile_pdf(document)
        except StatementError as e:
            raise StatementError(f"{problem.name}: statement {e}")
        target = os.path.join(out, problem.package + ".pdf")
        shutil.copyfile(pdf, target)
        print(f"{problem.name}: {target}", file=stream)
        for line in overfull:
            print(f"  warning: {line}", file=stream)
        if html:
            page = os.path.join(out, problem.package + ".html")
            statement_html.write(page, body, problem.package, limit, problem.memory_mb, samples)
            print(f"{problem.name}: {page}", file=stream)
    return 0
