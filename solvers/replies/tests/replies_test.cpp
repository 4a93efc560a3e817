// `replies` and reply_tally against a direct count of the pairs (m, p) with
// m odd, m >= 1, p >= 0 and m + a*p <= b, on inputs small enough not to wrap.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "solvers/replies/replies.hpp"
#include "solvers/replies/wrapping_int32.hpp"
#include "tests/support/run_program.hpp"

namespace {

using replies::replies;

// Needs a >= 1, since the inner loop would not end otherwise. For a = 2, b = 3: m = 1 gives p = 0
// and 1, m = 3 gives p = 0, so 3 pairs.
int64_t count_pairs(int64_t a, int64_t b) {
    int64_t pairs = 0;
    for (int64_t m = 1; m <= b; m += 2) {
        for (int64_t p = 0; m + a * p <= b; ++p) ++pairs;
    }
    return pairs;
}

TEST(Replies, CountsOddPairs) {
    for (int32_t a = 1; a <= 12; ++a) {
        for (int32_t b = 0; b <= 80; ++b) {
            ASSERT_EQ(count_pairs(a, b), replies(a, b)) << "a = " << a << ", b = " << b;
        }
    }
    EXPECT_EQ(386, replies(7, 100));
    EXPECT_EQ(count_pairs(1000, 30000), replies(1000, 30000));
}

// Here q = 100000 and r = 0, so 100001 is (q + 1) * (r + 1) and 50001 is the parity term (q + 2) /
// 2; the other parity term is 0 because b - a + 1 is even.
TEST(Replies, WrapsInsteadOfCounting) {
    // (1 * 100000) * 100001 = 10000100000 wraps to 1410165408 before the halving.
    EXPECT_EQ((100001 + 1410165408 / 2 - 50001) / 2, replies(1, 100000));
    EXPECT_NE(count_pairs(1, 100000), replies(1, 100000));
}

TEST(Replies, RefusesDivisionsWithoutResult) {
    EXPECT_THROW(replies(0, 5), replies::DivisionError);
    // The formula divides b by a, so this is -2^31 / -1. One step up, the quotient 2^31 - 1 fits,
    // and with the arguments swapped the quotient is simply 0.
    EXPECT_THROW(replies(-1, INT32_MIN), replies::DivisionError);
    EXPECT_NO_THROW(replies(-1, INT32_MIN + 1));
    EXPECT_NO_THROW(replies(INT32_MIN, -1));
}

TEST(ReplyTally, WritesBothSumsOfCounts) {
    std::mt19937 rng(11);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 40; ++i) {
        // x and y start at 1 because each serves as a divisor; z stays small enough that no sum
        // wraps.
        const int x = uniform(1, 9), y = uniform(1, 9), z = uniform(0, 60);
        const int64_t b = count_pairs(y, z) + count_pairs(x, z + 1);
        const int64_t a = count_pairs(x, z) + count_pairs(y, z + 1);
        const std::string in = std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + "\n";
        const ProgramResult r = run_program(program_path("reply_tally"), {}, in);
        ASSERT_EQ(0, r.status) << in << r.err;
        ASSERT_EQ(std::to_string(b) + " " + std::to_string(a) + "\n", r.out) << in;
    }
}

}  // namespace
