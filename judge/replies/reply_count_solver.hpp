// The kit's own reference of the replies problem: reads x y z and writes
// "B A\n" with B = count(y, z) + count(x, z + 1) and A = count(x, z) +
// count(y, z + 1), each count exact in 128-bit arithmetic (the largest
// answers exceed 32 bits). Constant time.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>

#include "judge/replies/pair_count.hpp"

namespace judge::reply_count {

inline std::string decimal(int128 v) {
    if (v == 0) return "0";
    bool negative = v < 0;
    std::string digits;
    for (; v != 0; v /= 10) digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -(v % 10) : v % 10)));
    return negative ? "-" + digits : digits;
}

// The whole program behind one call (its main, and the fuzzing harnesses).
inline int run_reply_count() {
    int64_t x = 0, y = 0, z = 0;
    if (!(std::cin >> x >> y >> z) || x < 1 || y < 1 || z < 0) {
        std::cerr << "reply_count: expected three integers x >= 1, y >= 1, z >= 0\n";
        return 1;
    }
    // z + 1 is counted too, so z must leave room for it in 64 bits.
    if (z == INT64_MAX) {
        std::cerr << "reply_count: z + 1 does not fit 64 bits\n";
        return 1;
    }
    std::cout << decimal(pair_count(y, z) + pair_count(x, z + 1)) << " " << decimal(pair_count(x, z) + pair_count(y, z + 1))
              << "\n";
    return 0;
}

}  // namespace judge::reply_count
