// The true answer of the replies problem, in 128-bit arithmetic: for a >= 1
// and b >= 0, pair_count(a, b) is the number of pairs (m, p) with m odd,
// m >= 1, p >= 0 and m + a * p <= b. Constant time.
#pragma once

#include <cstdint>

namespace judge {

__extension__ using int128 = __int128;

int128 pair_count(int64_t a, int64_t b);

}  // namespace judge
