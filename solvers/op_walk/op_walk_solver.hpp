// Operation-walk answers by cycles of the round step: per bit, the last
// "and"/"or" that forces the bit (found with run lengths along the cycles)
// and the xor words after it over whole rounds (found with xor prefixes).
// O(n + 30*n*(m + 1)) time, O(n + m) memory; no walk over the t rounds.
#pragma once

#include <cstdint>
#include <vector>

#include "walk_input.hpp"

// Bits 0 to 29 of the answer for every start position. Expects
// n, m, k, t >= 0; any such input is answered without overflow.
std::vector<uint32_t> solve_op_walk(const WalkInput<uint32_t>& input);
