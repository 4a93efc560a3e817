// The one-digit changes of a number in the order the reference solvers try
// them: digit positions from 10^8 down to the units, digits 0..9 upwards,
// skipping the unchanged value, a leading zero and values above MAX_VALUE.
// A number of at most ten digits has at most 80 of them; the 10^9 digit
// never changes (any other digit there exceeds MAX_VALUE).
#pragma once

#include <array>
#include <cstdint>

#include "equation.hpp"

namespace equation {

constexpr std::array<int64_t, 10> p10 = {1,      10,      100,      1000,      10000,
                                         100000, 1000000, 10000000, 100000000, 1000000000};

constexpr int MAX_ONE_DIGIT_CHANGES = 80;

// Writes the changes of a (0 <= a <= MAX_VALUE) to out in order; returns how many.
inline int one_digit_changes(int64_t a, int64_t* out) {
    int count = 0;
    for (int k = 8; k >= 0; --k) {
        if (k != 0 && a < p10[k]) continue;
        int64_t digit = a / p10[k] % 10;
        int64_t base = a - digit * p10[k];
        bool leading = k != 0 && a < p10[k + 1];
        for (int64_t d = leading ? 1 : 0; d <= 9; ++d) {
            int64_t cand = base + d * p10[k];
            if (cand > MAX_VALUE) break;  // larger digits only grow it
            if (cand != a) out[count++] = cand;
        }
    }
    return count;
}

}  // namespace equation
