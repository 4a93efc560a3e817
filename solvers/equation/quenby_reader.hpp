// Reading an equation test line the way the reference solvers do: a number,
// then an operator token ("+" opens a new block, "=" ends the left side,
// anything else continues the block), and so on; then the claimed value.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "equation/equation.hpp"
#include "solvers/common/input_refusal.hpp"

namespace eqsolve {

struct EquationTest {
    equation::Blocks blocks;
    // The 1-based position over the whole left side of each block's first
    // number; number j of block i stands at first_positions[i] + j.
    std::vector<int32_t> first_positions;
    int64_t value = 0;                            // the claimed value V
};

// Raised for a test line this reader cannot take: it ends early, holds
// something else where a number belongs, or a number outside 0..MAX_VALUE
// (the searches rely on residues).
using solver_common::InputError;

EquationTest read_equation(std::istream& in);

}  // namespace eqsolve
