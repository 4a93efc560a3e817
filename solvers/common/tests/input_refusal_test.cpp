// A refusal's reason as it reaches the terminal: the input it quotes
// cannot bring control bytes or pages of text with it.
#include <gtest/gtest.h>

#include <string>

#include "solvers/common/input_refusal.hpp"

namespace {

// One row of the table: printable_reason must turn reason into exactly shown.
struct Case {
    const char* name;
    // A std::string, not a C string, so a row can hold a NUL: that row passes its length, 9, or
    // the text would end at the NUL.
    std::string reason;
    std::string shown;
};

TEST(PrintableReason, EscapesBytesAndShortensLongTokens) {
    // These straddle the limit: at the 33rd digit, 40 digits give 8 + 32 = 40, not over 40, and
    // stay whole; 41 give 9 + 32 = 41 and are cut to digits32 and dots.
    const std::string digits40(40, '7'), digits41(41, '7'), digits32(32, '7');
    const Case cases[] = {
        {"plain text stays", "expected a number, found \"x\"", "expected a number, found \"x\""},
        {"control bytes", "found \"a\x01\x1b[2J\"", "found \"a\\x01\\x1B[2J\""},
        {"a NUL byte", std::string("found \"\0\"", 9), "found \"\\x00\""},
        {"bytes above ASCII", "found \"\xc3\xa9\xff\"", "found \"\\xC3\\xA9\\xFF\""},
        {"a token of 40 bytes stays", "a number " + digits40 + " is outside",
         "a number " + digits40 + " is outside"},
        {"a token of 41 bytes is cut", "a number " + digits41 + " is outside",
         "a number " + digits32 + "... is outside"},
        {"a quoted long token keeps its quotes", "found \"" + std::string(5000, 'a') + "\"",
         "found \"" + std::string(32, 'a') + "...\""},
        {"a long token at the end", "found " + std::string(100, 'z'), "found " + std::string(32, 'z') + "..."},
    };
    // EXPECT_EQ does not stop the loop, so one run reports each failing row by name.
    for (const Case& c : cases) EXPECT_EQ(c.shown, solver_common::printable_reason(c.reason)) << c.name;
}

}  // namespace
