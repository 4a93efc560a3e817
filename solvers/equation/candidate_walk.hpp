// The single-digit changes of one number in the order the digit searches try
// them: positions from the units digit up, digits increasing; a position
// ends at its first value above MAX_VALUE (larger digits only give larger
// values). The unchanged value is one of the candidates. O(10 * digits).
#pragma once

#include <cstdint>

#include "equation.hpp"

namespace eqsolve {

enum class LeadingDigit {
    nonzero,  // a number of two or more digits keeps a non-zero leading digit
    any,      // the leading digit may become 0 (the number gets shorter)
};

// set(x, position, d): x with digit `position` (0 = units) replaced by d.
// visit(v) returns true to stop the walk; the walk then returns true.
template <class SetDigit, class Visit>
bool walk_candidates(int64_t x, int64_t len, LeadingDigit leading, SetDigit&& set, Visit&& visit) {
    for (int64_t position = 0; position < len; ++position) {
        bool keep_nonzero = leading == LeadingDigit::nonzero && position == len - 1 && len >= 2;
        for (int64_t d = keep_nonzero ? 1 : 0; d <= 9; ++d) {
            int64_t v = set(x, position, d);
            if (v > equation::MAX_VALUE) break;
            if (visit(v)) return true;
        }
    }
    return false;
}

// set_digit(x, 10^position, d) for every position of one number, with its
// digits taken out once instead of by a division per candidate.
class DigitSetter {
public:
    explicit DigitSetter(int64_t x) {
        for (int k = 0; k < 19; ++k, x /= 10) digits_[k] = x % 10;
    }
    int64_t operator()(int64_t x, int64_t position, int64_t d) const {
        return x + (d - digits_[position]) * POW10[position];
    }

private:
    static constexpr int64_t POW10[19] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000,
                                          10000000000000000,
                                          100000000000000000,
                                          1000000000000000000};
    int64_t digits_[19];
};

}  // namespace eqsolve
