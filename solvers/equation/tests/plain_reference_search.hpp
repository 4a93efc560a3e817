// The reference search written plainly, for tests: ordered and standard
// hash maps, one 30-step inverse per value, no batching and no reordering.
// The solver's engineered tables must give exactly its answers.
#pragma once

#include <string>

#include "equation/equation.hpp"

namespace eqsolve::testing {

using namespace equation;  // the model, which the checks are written in

// The full answer text of the reference solver for the equation.
std::string plain_reference_answer(const Blocks& blocks, int64_t value);

}  // namespace eqsolve::testing
