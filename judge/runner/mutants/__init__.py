"""Mutation analysis of a problem's test plan: small wrong versions of the
reference (mutants), each judged on the plan; a plan is as strong as the
share of mutants it kills."""
