// The `replies` formula. Each halving stays where it is: once the values
// wrap, moving a truncating division changes the result.
#include "solvers/replies/replies.hpp"

#include "solvers/replies/wrapping_int32.hpp"

namespace replies {

int32_t replies(int32_t a, int32_t b) {
    const int32_t q = quot(b, a);
    const int32_t r = rem(b, a);
    const int32_t c = wrap_add(q, 1);
    // The first two terms sum floor(k / a) + 1 over k = 0 .. b.
    const int32_t all = wrap_mul(c, wrap_add(r, 1));
    const int32_t steps = quot(wrap_mul(wrap_mul(a, q), c), 2);
    // The parity terms and the final halving keep the odd m only.
    const int32_t even_b = quot(wrap_mul(rem(wrap_add(b, 1), 2), wrap_add(q, 2)), 2);
    const int32_t even_gap = quot(wrap_mul(c, rem(wrap_add(wrap_sub(b, a), 1), 2)), 2);
    return quot(wrap_sub(wrap_sub(wrap_add(all, steps), even_b), even_gap), 2);
}

}  // namespace replies
