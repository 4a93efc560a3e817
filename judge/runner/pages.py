"""Where a verdict run writes its report page. Only a run of every problem
and every solver in the full profile writes the main page
(build/judge/report.html, or report.html in its work folder); a run
restricted to some problems, one solver or new solutions, or a quick run,
writes a page of its own named after what it holds, so that it never
replaces the page of the whole set."""

import os
import re

MAIN_PAGE = "report.html"


def _safe(word):
    """A file-name part: letters, digits, '.', '_' and '-' kept, the rest '_'."""
    return re.sub(r"[^A-Za-z0-9._-]", "_", word)


def page_name(profile, problems, solver=None, solutions=()):
    """The page's file name. problems: the problems the run was restricted
    to (empty: all); solver: the one solver; solutions: their names."""
    parts = list(problems)
    if solver:
        parts.append(solver)
    # A folder of many solutions is named by their count, not every name.
    parts += list(solutions) if len(solutions) <= 2 else [f"{len(solutions)}_solutions"]
    if profile != "full":
        parts.append(profile)
    if not parts:
        return MAIN_PAGE
    return "report-" + "-".join(_safe(p) for p in parts) + ".html"


def page_path(folder, profile, problems, solver=None, solutions=()):
    return os.path.join(folder, page_name(profile, problems, solver, solutions))
