// For each p = 0..q (q = b / a) the odd m in 1..c with c = b - a * p number
// (c + c mod 2) / 2, so the count is (sum of c + number of odd c) / 2. The c
// form an arithmetic series; their parities are all b's when a is even and
// alternate from b's when a is odd.
#include "judge/replies/pair_count.hpp"

namespace judge {

int128 pair_count(int64_t a, int64_t b) {
    const int128 q = b / a;
    const int128 terms = q + 1;
    const int128 sum = terms * b - int128{a} * q * terms / 2;
    int128 odd;
    if (a % 2 == 0) odd = b % 2 == 1 ? terms : 0;
    else odd = b % 2 == 1 ? (terms + 1) / 2 : terms / 2;
    return (sum + odd) / 2;
}

}  // namespace judge
