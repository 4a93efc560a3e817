// Operation-walk answers by cycles of the round step. Per start, all 30
// bits at once: the rounds are walked back from the last one while few
// rounds decide every bit (the common case); bits still open after that
// are settled one bit at a time with run lengths along the cycles (the last
// forcing "and"/"or") and xor prefixes (the xor words after it).
// O(n + 30*n*(m + 1)) time at worst, O(n + m) memory; no walk over the t rounds.
#pragma once

#include <cstdint>
#include <vector>

#include "solvers/op_walk/op_walk_reader.hpp"

namespace op_walk {

// Bits 0 to 29 of the answer for every start position. Expects
// n, m, k, t >= 0; any such input is answered without overflow.
std::vector<uint32_t> solve_op_walk(const WalkInput<uint32_t>& input);

}  // namespace op_walk
