"""The runner's command-line conventions: option errors in one line,
every default shown in the help, counts of at least 1."""

import argparse
import os

# Paths in the project are shown from its root in the help.
from .paths import ROOT


class Parser(argparse.ArgumentParser):
    """Option errors in one line (no usage block), exit status 2."""

    def error(self, message):
        self.exit(2, f"{self.prog}: {message} (`{self.prog} --help` lists the options)\n")


class Formatter(argparse.RawDescriptionHelpFormatter):
    """The descriptions as written, every option's default after its help
    (paths in the project shown from its root)."""

    def _get_help_string(self, action):
        text = action.help or ""
        default = action.default
        # Nothing to show for a flag, an optional value or a repeatable option.
        nothing = default is None or default is False or default == [] or default == argparse.SUPPRESS
        if nothing or "default" in text or not action.option_strings:
            return text
        if isinstance(default, str) and default.startswith(ROOT + os.sep):
            default = os.path.relpath(default, ROOT)
        return f"{text} (default: {default})".replace("%", "%%")


def positive_int(text):
    """A count of at least 1 (jobs, runs, tests)."""
    try:
        value = int(text)
    except ValueError:
        raise argparse.ArgumentTypeError(f"not a whole number: {text!r}")
    if value < 1:
        raise argparse.ArgumentTypeError(f"must be at least 1, not {value}")
    return value
