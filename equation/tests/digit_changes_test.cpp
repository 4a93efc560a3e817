// The two orders of one-digit changes: the walk from the units up (order,
// stop rule, leading digit) and the reference order from the top down.
#include <gtest/gtest.h>

#include <vector>

#include "equation/digit_changes.hpp"

using equation::LeadingDigit;

namespace {

std::vector<int64_t> candidates(int64_t x, LeadingDigit leading) {
    std::vector<int64_t> out;
    equation::walk_candidates(x, equation::get_number_len(x), leading, equation::DigitSetter(x), [&](int64_t v) {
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
    bool stopped = equation::walk_candidates(345, 3, LeadingDigit::nonzero, equation::DigitSetter(345), [&](int64_t v) {
        ++visited;
        return v == 305;
    });
    EXPECT_TRUE(stopped);
    EXPECT_EQ(11, visited);  // ten units candidates, then 305
}

TEST(OneDigitChanges, TopDigitFirstUnchangedAndLeadingZeroSkipped) {
    int64_t out[equation::MAX_ONE_DIGIT_CHANGES];
    int count = equation::one_digit_changes(12, out);
    EXPECT_EQ((std::vector<int64_t>{22, 32, 42, 52, 62, 72, 82, 92, 10, 11, 13, 14, 15, 16, 17, 18, 19}),
              std::vector<int64_t>(out, out + count));
    count = equation::one_digit_changes(0, out);
    EXPECT_EQ((std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}), std::vector<int64_t>(out, out + count));
}

TEST(OneDigitChanges, TenDigitNumbersKeepTheirTopDigitAndStayAtMostTheMaximum) {
    int64_t out[equation::MAX_ONE_DIGIT_CHANGES];
    int count = equation::one_digit_changes(1000000006, out);
    std::vector<int64_t> changes(out, out + count);
    // Every higher digit is 0 and any other digit there exceeds the maximum;
    // the units take 0..5.
    EXPECT_EQ((std::vector<int64_t>{1000000000, 1000000001, 1000000002, 1000000003, 1000000004, 1000000005}), changes);
    count = equation::one_digit_changes(999999999, out);
    EXPECT_EQ(equation::MAX_ONE_DIGIT_CHANGES, count);
}

TEST(OneDigitChanges, AnUpperBoundOfItsOwnEndsEachPosition) {
    int64_t out[equation::MAX_ONE_DIGIT_CHANGES];
    // Below the maximum, 1000000003 may not become 1000000006.
    int count = equation::one_digit_changes(1000000003, out, equation::MAX_VALUE - 1);
    EXPECT_EQ((std::vector<int64_t>{1000000000, 1000000001, 1000000002, 1000000004, 1000000005}),
              std::vector<int64_t>(out, out + count));
    count = equation::one_digit_changes(1000000003, out);
    EXPECT_EQ(1000000006, out[count - 1]);
    // A bound below a digit position's values ends that position's walk.
    count = equation::one_digit_changes(25, out, 40);
    EXPECT_EQ((std::vector<int64_t>{15, 35, 20, 21, 22, 23, 24, 26, 27, 28, 29}), std::vector<int64_t>(out, out + count));
}
