// Signed arithmetic that wraps modulo 2^N like two's complement hardware
// instead of overflowing: the work is done on the unsigned type of the same
// width, whose overflow is defined, and the conversion back keeps the low N
// bits. Used by the solvers whose sums and products are meant to wrap.
#pragma once

#include <concepts>
#include <type_traits>

namespace solver_common {

template <std::signed_integral T>
T wrap_add(T x, T y) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(x) + static_cast<U>(y));
}

template <std::signed_integral T>
T wrap_sub(T x, T y) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(x) - static_cast<U>(y));
}

template <std::signed_integral T>
T wrap_mul(T x, T y) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(x) * static_cast<U>(y));
}

}  // namespace solver_common
