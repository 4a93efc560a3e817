// reply_tally: reads x y z and writes B = replies(y, z) + replies(x, z + 1)
// and A = replies(x, z) + replies(y, z + 1), all in wrapping 32-bit
// arithmetic. Constant time.
#pragma once

#include <cstdint>
#include <iostream>

#include "solvers/common/input_refusal.hpp"
#include "solvers/replies/replies.hpp"
#include "solvers/replies/wrapping_int32.hpp"

namespace replies {

// A division without a 32-bit result refuses the input, before anything
// is written.
inline void tally() {
    int32_t x = 0, y = 0, z = 0;
    if (!(std::cin >> x >> y >> z)) throw solver_common::InputError("expected three 32-bit integers x y z");
    const int32_t z1 = wrap_add(z, 1);
    // One call per statement: the first failing division names itself.
    const int32_t b_first = replies(y, z);
    const int32_t b = wrap_add(b_first, replies(x, z1));
    const int32_t a_first = replies(x, z);
    const int32_t a = wrap_add(a_first, replies(y, z1));
    std::cout << b << ' ' << a << '\n';
}

// The whole program behind one call (its main, and the fuzzing harness).
inline int run_reply_tally() { return solver_common::run_refusing_input("reply_tally", tally); }

}  // namespace replies
