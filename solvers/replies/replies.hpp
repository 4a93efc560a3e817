// The closed formula `replies`(a, b) in wrapping signed 32-bit arithmetic.
// For a >= 1, b >= 0 and small values it counts the pairs (m, p) with m odd,
// m >= 1, p >= 0 and m + a*p <= b; larger values wrap. Constant time.
#pragma once

#include <cstdint>

#include "solvers/replies/wrapping_int32.hpp"

namespace replies {

// Throws DivisionError when a = 0 or (a, b) = (-1, -2^31).
int32_t replies(int32_t a, int32_t b);

}  // namespace replies
