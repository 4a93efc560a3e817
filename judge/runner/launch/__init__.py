"""Launching programs: every program the kit runs goes through here, the
solutions (untrusted) inside the sandbox under kit_run's limits, the kit's
own tools (generators, validators, checkers) under limits of their own;
and the one thread pool the runs share."""
