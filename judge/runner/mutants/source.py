"""The reference's source as one text to mutate, with where each line comes
from, and which lines may be mutated: the solver's own code, never the
standard library (left as #include <...>), the input readers, the shared
refusal helpers or the functions named as reading or writing ones."""

import fnmatch
import os
import re
from dataclasses import dataclass

from ..packages import amalgamate
from ..paths import ROOT

# Left alone unless a problem names its files: input readers and the
# helpers every solver shares (refusing input, wrapping arithmetic).
DEFAULT_SKIPPED_FILES = ("*reader*", "solvers/common/*")
# Functions and classes whose code reads input or writes output.
DEFAULT_SKIPPED_SCOPES = re.compile(r"^(read|refuse|write|print)")


class SourceError(Exception):
    pass


@dataclass
class ReferenceSource:
    text: str
    origins: list       # per line: (file from the project's root, line), or None
    label: str          # what the text is, for messages

    def origin(self, line):
        return self.origins[line - 1] if 0 < line <= len(self.origins) else None


def reference_source(problem, build_dir, root=ROOT):
    """The problem's reference as one source: its own file, or the build's
    sources of the reference target joined with their project headers."""
    if problem.reference_source:
        path = os.path.join(problem.folder, problem.reference_source)
        try:
            with open(path) as f:
                text = f.read()
        except OSError as e:
            raise SourceError(f"no reference source {path}: {e.strerror}")
        label = os.path.relpath(path, os.path.dirname(problem.folder))  # <problem>/<file>
        return ReferenceSource(text, [(label, n) for n in range(1, text.count("\n") + 2)], label)
    try:
        lines, origins = amalgamate.amalgamate_lines(build_dir, problem.reference, root=root)
    except amalgamate.AmalgamationError as e:
        raise SourceError(f"no source of the reference {problem.reference}: {e} (configure and build the "
                          f"project first, or set reference_source in the configuration)")
    return ReferenceSource("".join(lines), origins, f"{problem.reference} (sources joined by tools/amalgamate.py)")


def mutable(problem, source, mutation):
    """Whether the mutation lies in the solver's own code."""
    origin = source.origin(mutation.line)
    if origin is None:
        return False
    path = origin[0]
    if problem.mutate:
        if not any(fnmatch.fnmatch(path, pattern) for pattern in problem.mutate):
            return False
    elif any(fnmatch.fnmatch(path, pattern) for pattern in DEFAULT_SKIPPED_FILES):
        return False
    return not any(name in problem.mutate_skip or DEFAULT_SKIPPED_SCOPES.match(name) for name in mutation.scopes)
