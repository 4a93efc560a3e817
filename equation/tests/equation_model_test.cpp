// The equation model: evaluation, the test line and the digit helpers.
#include <gtest/gtest.h>

#include <sstream>

#include "equation/equation.hpp"

using namespace equation;

// 1000000006 is -1 modulo MOD, which lets the large rows be worked by hand. In the last row -5 %
// MOD stays -5, so the sum is -3 and not MOD - 3.
TEST(Eval, BlockProductsSummedModuloMod) {
    struct Row { Blocks blocks; int64_t value; };
    const Row rows[] = {
        {{{12, 345}, {6}}, 4146},
        {{{1000000006, 1000000006}}, 1},   // (-1)(-1)
        {{{1000000006}, {1}}, 0},
        {{{}, {7}}, 8},                     // an empty block counts 1
        {{}, 0},                            // no blocks at all
        {{{0, 7, 1000000006}}, 0},
        {{{1000000006, 2}, {3}}, 1},        // -2 + 3
        {{{-5}, {2}}, -3},                  // truncating remainder keeps the sign
    };
    for (const auto& row : rows) EXPECT_EQ(row.value, eval(row.blocks));
}

// An empty first block prints no number but still its "+ ", and with no blocks even the "= " is
// absent. INT64_MIN takes 20 characters, exactly the room write_token gives to_chars.
TEST(PrintTest, WritesTheLineByteForByte) {
    struct Row { Blocks blocks; int64_t value; const char* line; };
    const Row rows[] = {
        {{{12, 345}, {6}}, 4146, "12 * 345 + 6 = 4146\n"},
        {{{5}}, 5, "5 = 5\n"},
        {{{0, 7, 1000000006}}, 0, "0 * 7 * 1000000006 = 0\n"},
        {{{}, {7}}, 8, "+ 7 = 8\n"},
        {{}, 0, "0\n"},
        {{{-12}, {3, -4}}, -9, "-12 + 3 * -4 = -9\n"},
        {{{INT64_MIN}}, INT64_MAX, "-9223372036854775808 = 9223372036854775807\n"},
    };
    for (const auto& row : rows) {
        std::ostringstream out;
        print_test(row.blocks, row.value, out);
        EXPECT_EQ(row.line, out.str());
    }
}

// -123 counts as one digit because everything below 10 returns early. 10^18 and INT64_MAX leave
// the loop through its break, before the next power of ten would overflow.
TEST(DigitHelpers, NumberLength) {
    const std::pair<int64_t, int64_t> rows[] = {
        {0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {-123, 1}, {1000000006, 10},
        {999999999999999999, 18}, {1000000000000000000, 19}, {INT64_MAX, 19},
    };
    for (auto [x, len] : rows) EXPECT_EQ(len, get_number_len(x)) << x;
}

// Truncating division gives -25 the units digit -5, so asking for 3 adds 3 - (-5) = 8 and yields
// -17. {5, 100, 3} sets a digit above the number's length, where the old digit counts as 0.
TEST(DigitHelpers, SetDigit) {
    struct Row { int64_t x, p, d, result; };
    const Row rows[] = {
        {1234, 10, 9, 1294}, {1234, 1000, 0, 234}, {7, 1, 7, 7}, {5, 100, 3, 305},
        {305, 100, 0, 5}, {-25, 1, 3, -17}, {-5, 1, 7, 7}, {1000000006, 1, 0, 1000000000},
    };
    for (const auto& r : rows) EXPECT_EQ(r.result, set_digit(r.x, r.p, r.d)) << r.x << " " << r.p << " " << r.d;
}
