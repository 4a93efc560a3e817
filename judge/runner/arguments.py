"""Argument types shared by the runner's commands."""

import argparse


def positive_int(text):
    """A count of at least 1 (jobs, runs, tests)."""
    try:
        value = int(text)
    except ValueError:
        raise argparse.ArgumentTypeError(f"not a whole number: {text!r}")
    if value < 1:
        raise argparse.ArgumentTypeError(f"must be at least 1, not {value}")
    return value
