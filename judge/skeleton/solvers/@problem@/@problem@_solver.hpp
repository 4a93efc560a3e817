// @problem@: the reference, the sum of the n values in one pass; at most
// 10^5 values of at most 10^9 keep it within 64 bits. Linear in n.
#pragma once

#include <cstdint>
#include <iostream>

#include "solvers/common/input_refusal.hpp"

namespace @problem@ {

inline void answer_test() {
    int64_t n = 0;
    if (!(std::cin >> n) || n < 0) throw solver_common::InputError("expected the number of values n");
    int64_t sum = 0;
    for (int64_t i = 0; i < n; ++i) {
        int64_t value = 0;
        if (!(std::cin >> value)) throw solver_common::InputError("expected n values after n");
        sum += value;
    }
    std::cout << sum << '\n';
}

// The whole program behind one call (its main, and the fuzzing harness).
inline int run_@problem@() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return solver_common::run_refusing_input("@problem@", answer_test);
}

}  // namespace @problem@
