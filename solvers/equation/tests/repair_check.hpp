// Test helpers for the equation solvers: random small equations, the
// legality of a written repair, and an exhaustive search for any repair.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "equation/equation.hpp"

namespace eqsolve::testing {

using namespace equation;  // the model, which the checks are written in

struct SmallEquation {
    Blocks blocks;
    int64_t value;
    std::string line() const;  // the test line
};

// One to `max_blocks` blocks of one to four numbers drawn from a mix of
// zeros, digits, repeated values and values up to 1000000006; the value is
// that of the same left side before up to four digits were changed.
SmallEquation random_equation(std::mt19937_64& rng, int max_blocks = 5);

// Rules a repair may bend, for the solvers that reach other shapes.
struct RepairRules {
    int max_digits_one_number = 2;  // digits one changed number may change alone
};

// Reads a "YES" answer and returns an empty string when it is a legal
// repair that makes the equation hold; otherwise what is wrong with it.
std::string repair_fault(const SmallEquation& eq, const std::string& answer, RepairRules rules = {});

// Whether some legal repair of at most two digit changes exists.
bool repair_exists(const SmallEquation& eq);

}  // namespace eqsolve::testing
