// Signed 64-bit arithmetic that wraps modulo 2^64 instead of overflowing:
// the work is done on unsigned values, whose overflow is defined, and the
// conversion back to signed keeps the low 64 bits.
#pragma once

#include <cstdint>

inline int64_t wrap_add(int64_t x, int64_t y) {
    return static_cast<int64_t>(static_cast<uint64_t>(x) + static_cast<uint64_t>(y));
}

inline int64_t wrap_sub(int64_t x, int64_t y) {
    return static_cast<int64_t>(static_cast<uint64_t>(x) - static_cast<uint64_t>(y));
}

inline int64_t wrap_mul(int64_t x, int64_t y) {
    return static_cast<int64_t>(static_cast<uint64_t>(x) * static_cast<uint64_t>(y));
}
