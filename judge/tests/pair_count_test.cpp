// The exact pair count against a direct count over all pairs, and the
// worked values of the counting definition.
#include <gtest/gtest.h>

#include "judge/replies/pair_count.hpp"

namespace {

int64_t count_by_hand(int64_t a, int64_t b) {
    int64_t count = 0;
    for (int64_t p = 0; a * p <= b; ++p)
        for (int64_t m = 1; m + a * p <= b; m += 2) ++count;
    return count;
}

TEST(PairCount, MatchesDirectCounting) {
    for (int64_t a = 1; a <= 13; ++a)
        for (int64_t b = 0; b <= 80; ++b)
            ASSERT_EQ(count_by_hand(a, b), static_cast<int64_t>(judge::pair_count(a, b))) << "a=" << a << " b=" << b;
}

TEST(PairCount, WorkedValues) {
    const int64_t ones[] = {0, 1, 2, 4, 6, 9, 12, 16, 20};
    const int64_t twos[] = {0, 1, 1, 3, 3, 6, 6, 10, 10};
    for (int64_t b = 0; b <= 8; ++b) {
        EXPECT_EQ(ones[b], static_cast<int64_t>(judge::pair_count(1, b)));
        EXPECT_EQ(twos[b], static_cast<int64_t>(judge::pair_count(2, b)));
    }
    EXPECT_EQ(19, static_cast<int64_t>(judge::pair_count(3, 13)));
    EXPECT_EQ(386, static_cast<int64_t>(judge::pair_count(7, 100)));
}

TEST(PairCount, LargestInputsNeedMoreThan32Bits) {
    // b = 2^31 - 1 with a = 1: ((b + 1) / 2)^2 pairs.
    EXPECT_EQ(int64_t{1} << 60, static_cast<int64_t>(judge::pair_count(1, 2147483647)));
    // a = b: p = 0 gives (b + 1) / 2 odd m, p = 1 gives none.
    EXPECT_EQ(1073741824, static_cast<int64_t>(judge::pair_count(2147483647, 2147483647)));
}

}  // namespace
