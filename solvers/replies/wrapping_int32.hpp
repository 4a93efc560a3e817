// Signed 32-bit division and remainder beside the wrapping sums, differences
// and products of wrapping.hpp: they truncate toward zero and refuse the two
// cases the hardware cannot do (a zero divisor, -2^31 by -1).
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "solvers/common/input_refusal.hpp"
#include "solvers/common/wrapping.hpp"

namespace replies {

using solver_common::wrap_add;
using solver_common::wrap_mul;
using solver_common::wrap_sub;

// A division that has no 32-bit result: the input is outside what the
// formula can take, and the program refuses it with this message.
struct DivisionError : solver_common::InputError {
    using solver_common::InputError::InputError;
};

inline void check_divisor(int32_t a, int32_t b, const char* op) {
    if (b == 0) throw DivisionError(std::to_string(a) + " " + op + " 0: division by zero");
    if (a == std::numeric_limits<int32_t>::min() && b == -1) {
        throw DivisionError(std::to_string(a) + " " + op + " -1: the quotient 2^31 does not fit in 32 bits");
    }
}

inline int32_t quot(int32_t a, int32_t b) {
    check_divisor(a, b, "/");
    return a / b;
}

inline int32_t rem(int32_t a, int32_t b) {
    check_divisor(a, b, "mod");
    return a % b;
}

}  // namespace replies
