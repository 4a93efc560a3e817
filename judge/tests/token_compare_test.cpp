// Verdicts of the token checker.
#include <gtest/gtest.h>

#include "judge/checker/token_compare.hpp"

namespace {

using judge::Verdict;

// The expected answer comes first and the program's output second; swapped, missing and extra
// tokens would trade places.
judge::Outcome compare(const std::string& answer, const std::string& output) {
    return judge::compare_tokens("", answer, output);
}

TEST(TokenCompare, AcceptsTheSameTokensInAnyLayout) {
    EXPECT_EQ(Verdict::accepted, compare("12 1 7 \n", "12 1 7 \n").verdict);
    EXPECT_EQ(Verdict::accepted, compare("12 1 7 \n", "12\n1\t7").verdict);
    // No tokens on either side counts as equal.
    EXPECT_EQ(Verdict::accepted, compare("\n", "").verdict);
}

TEST(TokenCompare, NamesTheFirstDifferentToken) {
    judge::Outcome o = compare("12 1 7\n", "12 1 8\n");
    EXPECT_EQ(Verdict::wrong_answer, o.verdict);
    // Tokens are counted from 1: after 12 and 1 match, 7 against 8 is token 3.
    EXPECT_EQ("token 3: expected '7', found '8'", o.reason);
}

// "7" and "07" are equal as numbers but differ as text, and so do "-0" and "0".
TEST(TokenCompare, ComparesTextNotNumbers) {
    EXPECT_EQ(Verdict::wrong_answer, compare("7\n", "07\n").verdict);
    EXPECT_EQ(Verdict::wrong_answer, compare("-0\n", "0\n").verdict);
}

TEST(TokenCompare, RejectsMissingAndExtraTokens) {
    judge::Outcome missing = compare("1 2 3\n", "1 2\n");
    EXPECT_EQ(Verdict::wrong_answer, missing.verdict);
    EXPECT_EQ("token 3: output ends, expected '3'", missing.reason);
    judge::Outcome extra = compare("1 2\n", "1 2 3\n");
    EXPECT_EQ(Verdict::wrong_answer, extra.verdict);
    EXPECT_EQ("token 3: extra token '3'", extra.reason);
    // Empty output is wrong as soon as the answer holds a token.
    EXPECT_EQ(Verdict::wrong_answer, compare("24 3", "").verdict);
}

}  // namespace
