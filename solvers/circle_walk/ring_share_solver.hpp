// ring_share: a partial circle-walk solver that takes one value for a count
// of 1 and two neighbouring values otherwise, never taking a position out
// of play. Linear in n; sums wrap modulo 2^64.
#pragma once

#include <cstdint>
#include <iostream>

#include "solvers/circle_walk/circle_walk_reader.hpp"
#include "solvers/common/wrapping.hpp"

namespace circle_walk {

// The whole program behind one call (its main, and the fuzzing harness).
inline int run_ring_share() {
    using solver_common::wrap_add;
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);
    const char* program = "ring_share";
    IntegerReader in(std::cin);
    int32_t n = read_walk_count(in, program);
    if (n <= 0) return 0;
    WalkPairs<int64_t> p = read_walk_pairs<int64_t>(in, n, program);
    // idx + 2 is formed in 64 bits: n may be as large as 2^31 - 1.
    int64_t idx = 0;
    for (int32_t k = 0; k < n; ++k) {
        // The step width follows the k-th count, not the count at idx.
        if (p.a[k] == 1) {
            std::cout << p.b[idx] << ' ';
            idx = (idx + 1) % n;
        } else {
            std::cout << wrap_add(p.b[idx], p.b[(idx + 1) % n]) << ' ';
            idx = (idx + 2) % n;
        }
    }
    return 0;
}

}  // namespace circle_walk
