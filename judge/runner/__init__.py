"""The verdict runner of the judging kit (entry point: judge/run.py)."""
