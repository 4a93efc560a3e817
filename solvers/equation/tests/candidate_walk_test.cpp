// The digit-candidate walk's order and stop rule, and the key filter's
// promise that every added key is reported present.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "candidate_walk.hpp"
#include "key_filter.hpp"

using eqsolve::LeadingDigit;

namespace {

std::vector<int64_t> candidates(int64_t x, LeadingDigit leading) {
    std::vector<int64_t> out;
    eqsolve::walk_candidates(x, equation::get_number_len(x), leading, eqsolve::DigitSetter(x), [&](int64_t v) {
        out.push_back(v);
        return false;
    });
    return out;
}

}  // namespace

TEST(CandidateWalk, UnitsFirstDigitsIncreasingLeadingKeptNonZero) {
    EXPECT_EQ((std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), candidates(5, LeadingDigit::nonzero));
    EXPECT_EQ((std::vector<int64_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 12, 22, 32, 42, 52, 62, 72, 82, 92}),
              candidates(12, LeadingDigit::nonzero));
    std::vector<int64_t> any = candidates(12, LeadingDigit::any);
    ASSERT_EQ(20u, any.size());
    EXPECT_EQ(2, any[10]);  // the tens digit set to 0 gives the shorter number
}

TEST(CandidateWalk, PositionEndsAtFirstValueAboveMaximum) {
    // Units take 0..6; every higher position only its own digit 0 (or 1).
    std::vector<int64_t> expected = {1000000000, 1000000001, 1000000002, 1000000003, 1000000004, 1000000005, 1000000006};
    for (int k = 1; k < 10; ++k) expected.push_back(1000000000);
    EXPECT_EQ(expected, candidates(1000000000, LeadingDigit::nonzero));
}

TEST(CandidateWalk, StopsWhenVisitSaysSo) {
    int visited = 0;
    bool stopped = eqsolve::walk_candidates(345, 3, LeadingDigit::nonzero, eqsolve::DigitSetter(345), [&](int64_t v) {
        ++visited;
        return v == 305;
    });
    EXPECT_TRUE(stopped);
    EXPECT_EQ(11, visited);  // ten units candidates, then 305
}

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
