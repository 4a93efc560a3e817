// The key filter's promise: every added key is reported present, and few
// others are.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "solvers/equation/key_filter.hpp"

TEST(KeyFilter, EveryAddedKeyIsPresentAndMostOthersAreNot) {
    std::mt19937_64 rng(3);
    for (size_t count : {1u, 31u, 32u, 33u, 5000u}) {
        eqsolve::KeyFilter filter(count);
        std::vector<int64_t> keys;
        for (size_t k = 0; k < count; ++k) keys.push_back(static_cast<int64_t>(rng() % 2000000000) - 1000000000);
        for (int64_t key : keys) filter.add(key);
        for (int64_t key : keys) EXPECT_TRUE(filter.may_contain(key)) << key;
        if (count == 5000) {
            int false_hits = 0;
            for (int k = 0; k < 10000; ++k) false_hits += filter.may_contain(static_cast<int64_t>(rng()) | 1ll << 62);
            EXPECT_LT(false_hits, 1500);
        }
    }
}
