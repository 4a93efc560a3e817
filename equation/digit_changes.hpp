// The one-digit changes of a number, in the two orders the programs draw or
// search them. walk_candidates goes from the units digit up (the generator's
// draw order and the digit searches of the block-change solvers, brisk_slow
// and the checks); one_digit_changes goes from the 10^8 digit down (the
// reference solvers' order). Both cost O(10 * digits) per number.
#pragma once

#include <cstddef>
#include <cstdint>

#include "equation/equation.hpp"

namespace equation {

enum class LeadingDigit {
    nonzero,  // a number of two or more digits keeps a non-zero leading digit
    any,      // the leading digit may become 0 (the number gets shorter)
};

// Positions from the units digit up, digits increasing; a position ends at
// its first value above MAX_VALUE (larger digits only give larger values).
// The unchanged value is one of the candidates, once per position.
// set(x, position, d): x with digit `position` (0 = units) replaced by d.
// visit(v) returns true to stop the walk; the walk then returns true.
template <class SetDigit, class Visit>
bool walk_candidates(int64_t x, int64_t len, LeadingDigit leading, SetDigit&& set, Visit&& visit) {
    for (int64_t position = 0; position < len; ++position) {
        bool keep_nonzero = leading == LeadingDigit::nonzero && position == len - 1 && len >= 2;
        for (int64_t d = keep_nonzero ? 1 : 0; d <= 9; ++d) {
            int64_t v = set(x, position, d);
            if (v > MAX_VALUE) break;
            if (visit(v)) return true;
        }
    }
    return false;
}

// set_digit(x, 10^position, d) for every position of one number, with its
// digits taken out once instead of by a division per candidate (truncating
// division, as set_digit, so negative numbers get the same values).
class DigitSetter {
public:
    explicit DigitSetter(int64_t x) {
        for (size_t k = 0; k < POW10.size(); ++k, x /= 10) digits_[k] = x % 10;
    }
    int64_t operator()(int64_t x, int64_t position, int64_t d) const {
        return x + (d - digits_[position]) * POW10[position];
    }

private:
    int64_t digits_[POW10.size()];
};

constexpr int MAX_ONE_DIGIT_CHANGES = 80;

// The one-digit changes of a (0 <= a <= MAX_VALUE) from the 10^8 digit down
// to the units, digits 0..9 upwards, skipping the unchanged value, a leading
// zero and values above `largest` (MAX_VALUE unless a caller bounds the new
// values more tightly). A number of at most ten digits has at
// most 80 of them; the 10^9 digit never changes (any other digit there
// exceeds MAX_VALUE). For every position it considers the walk calls
// position(k, digit) (the digit a has there), then change(cand, d) for each
// kept change cand, which has the digit d there, in order. Always inlined:
// the callers' state then stays in registers.
template <class Position, class Change>
[[gnu::always_inline]] inline void walk_one_digit_changes(int64_t a, Position&& position, Change&& change,
                                                           int64_t largest = MAX_VALUE) {
    int64_t digits[10];
    for (int k = 0, x = static_cast<int>(a); k < 10; ++k, x /= 10) digits[k] = x % 10;
    for (int k = 8; k >= 0; --k) {
        if (k != 0 && a < POW10[k]) continue;
        int64_t digit = digits[k];
        int64_t base = a - digit * POW10[k];
        bool leading = k != 0 && a < POW10[k + 1];
        position(k, digit);
        for (int64_t d = leading ? 1 : 0; d <= 9; ++d) {
            int64_t cand = base + d * POW10[k];
            if (cand > largest) break;  // larger digits only grow it
            if (cand != a) change(cand, d);
        }
    }
}

// The walk's changes written to out in order; returns how many.
inline int one_digit_changes(int64_t a, int64_t* out, int64_t largest = MAX_VALUE) {
    int count = 0;
    walk_one_digit_changes(
        a, [](int, int64_t) {}, [&](int64_t cand, int64_t) { out[count++] = cand; }, largest);
    return count;
}

}  // namespace equation
