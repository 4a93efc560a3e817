// The three forms of the modular inverse agree, and invert.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "equation/modular.hpp"

using namespace equation;

TEST(Modular, InverseFormsAgreeAndInvert) {
    std::mt19937_64 rng(7);
    std::vector<int64_t> values = {1, 2, 3, 9, 10, 500000004, MOD - 1, MOD - 2};
    // The + 1 keeps values in 1..MOD-1, since 0 has no inverse and would fail the product check.
    for (int i = 0; i < 200; ++i) values.push_back(static_cast<int64_t>(rng() % (MOD - 1)) + 1);
    for (int64_t x : values) {
        int64_t inv = inverse(x);
        EXPECT_EQ(1, mul_mod(x, inv)) << x;
        EXPECT_EQ(inv, fast_pow(x, MOD - 2)) << x;
    }
    // 2 * 500000004 = 1000000008 = MOD + 1.
    EXPECT_EQ(500000004, inverse(2));
    EXPECT_EQ(0, inverse(0));
    EXPECT_EQ(1, fast_pow(0, 0));
}

TEST(Modular, BatchInverseMatchesOneByOneIncludingZeros) {
    std::mt19937_64 rng(11);
    // Length 0 still inverts the empty product, 1, and writes nothing.
    for (size_t len : {0u, 1u, 2u, 5u, 81u, 300u}) {
        std::vector<int64_t> values(len), out(len);
        // About one value in four is forced to 0; a zero let into the running product would spoil
        // the inverses of its neighbours.
        for (auto& v : values) v = rng() % 4 == 0 ? 0 : static_cast<int64_t>(rng() % MOD);
        batch_inverse(values, out);
        for (size_t i = 0; i < len; ++i) EXPECT_EQ(inverse(values[i]), out[i]) << values[i];
    }
}

TEST(Modular, InversesBelowMatchTheExponentiation) {
    std::vector<uint32_t> table = inverses_below(100000);
    ASSERT_EQ(100000u, table.size());
    EXPECT_EQ(0u, table[0]);
    // Checks every x up to 1000, then each 97th to limit the exponentiations. That stride steps
    // over 99999, so the last entry gets its own check.
    for (int64_t x = 1; x < 100000; x += x < 1000 ? 1 : 97) EXPECT_EQ(inverse(x), table[x]) << x;
    EXPECT_EQ(inverse(99999), table[99999]);
    EXPECT_TRUE(inverses_below(1).size() == 1 && inverses_below(1)[0] == 0);
}
