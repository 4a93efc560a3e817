// duo_share: a partial circle-walk solver that answers only n = 2, with a
// closed formula that assumes no position runs out during the first turn.
// Constant work after reading; arithmetic wraps modulo 2^64.
#pragma once

#include <cstdint>
#include <iostream>

#include "solvers/circle_walk/circle_walk_reader.hpp"
#include "solvers/common/wrapping.hpp"

namespace circle_walk {

// The whole program behind one call (its main, and the fuzzing harness).
inline int run_duo_share() {
    using solver_common::wrap_add, solver_common::wrap_mul, solver_common::wrap_sub;
    const char* program = "duo_share";
    IntegerReader in(std::cin);
    int32_t n = read_walk_count(in, program);
    WalkPairs<int64_t> p;
    if (n > 0) p = read_walk_pairs<int64_t>(in, n, program);
    if (n != 2) return 0;
    const auto& a = p.a;
    const auto& b = p.b;
    int64_t s = wrap_add(b[0], b[1]);
    int64_t h = a[0] / 2;
    int64_t x = 0;
    if ((a[0] & 1) == 0) {
        x = wrap_mul(h, s);
    } else if (a[0] % 2 == 1) {
        x = wrap_add(wrap_mul(h, s), b[0]);
    } else {
        return 0;  // a negative odd first count: no answer
    }
    int64_t y = wrap_sub(wrap_add(wrap_mul(a[0], b[0]), wrap_mul(a[1], b[1])), x);
    std::cout << x << ' ' << y;
    return 0;
}

}  // namespace circle_walk
