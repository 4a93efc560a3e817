// Patterns: the tree the grammar gives, the draws in their order (a
// scripted draw function records every bound asked for), the failure texts,
// and the cache.
#include <gtest/gtest.h>

#include <deque>

#include "gen/exception.hpp"
#include "gen/pattern.hpp"
#include "gen/random.hpp"
#include "gen/tests/failure_text.hpp"

using gen::Pattern;

namespace {

// Answers the draws from a script (0 when it runs out) and records the
// bound of every draw.
struct ScriptedDraw {
    std::deque<int> answers;
    std::vector<int> bounds;

    Pattern::Draw function() {
        return [this](int n) {
            bounds.push_back(n);
            if (answers.empty()) return 0;
            int a = answers.front();
            answers.pop_front();
            return a;
        };
    }
};

// Parses the pattern and draws from it, taking the first choice everywhere.
std::string pattern_failure(const std::string& pattern) {
    return failure_text([&] { Pattern(pattern).next([](int) { return 0; }); });
}

}  // namespace

TEST(Pattern, BlockSizePatternTree) {
    Pattern p("X[1-9]{5}");
    EXPECT_FALSE(p.isOrPattern);
    ASSERT_EQ(2u, p.children.size());
    EXPECT_EQ("X", p.children[0].chars);
    EXPECT_EQ(1, p.children[0].min);
    EXPECT_EQ(1, p.children[0].max);
    EXPECT_EQ("123456789", p.children[1].chars);
    EXPECT_EQ(5, p.children[1].min);
    EXPECT_EQ(5, p.children[1].max);
}

TEST(Pattern, DrawsInOrder) {
    struct Row { std::string pattern; std::deque<int> answers; std::string result; std::vector<int> bounds; };
    const Row rows[] = {
        {"X[1-9]{5}", {0, 0, 8, 3, 4, 1}, "X19452", {1, 9, 9, 9, 9, 9}},
        {"a|b|c", {2, 0}, "c", {3, 1}},
        {"(ab){2,3}", {1}, "ababab", {2, 1, 1, 1, 1, 1, 1}},
        {"(ab){2-3}", {0}, "abab", {2, 1, 1, 1, 1}},
        {"a?", {0}, "", {2}},
        {"a?", {1}, "a", {2, 1}},
        {"a{3}", {}, "aaa", {1, 1, 1}},                    // a fixed count draws nothing for the count
        {"[aab]", {2}, "b", {3}},                           // duplicates stay
        {"[ca-c]", {3}, "c", {4}},                          // sorted: a b c c
        {"\\[\\\\", {}, "[\\", {1, 1}},
        {"ab)cd", {}, "ab", {1, 1}},                        // an unmatched ")" ends the pattern
        {"(a|bc){2}d", {1, 0, 0, 0}, "bcad", {2, 1, 1, 2, 1, 1}},
        {"[-a]", {0}, "-", {2}},                            // a leading "-" is the character itself
        {"[a-c-e]", {0}, "-", {5}},                         // so is a "-" right after a range
        {"a{0}", {}, "", {}},
        {"x(y", {}, "xy", {1, 1}},                          // "(" without ")" runs to the end
    };
    for (const Row& row : rows) {
        ScriptedDraw draw{row.answers, {}};
        EXPECT_EQ(row.result, Pattern(row.pattern).next(draw.function())) << row.pattern;
        EXPECT_EQ(row.bounds, draw.bounds) << row.pattern;
    }
}

TEST(Pattern, Failures) {
    const std::string empty_node = "Assertion `(!!chars.empty()) ^ (!!children.empty())' failed.";
    struct Row { std::string pattern; std::string text; };
    const Row rows[] = {
        {"ab\\", "Backslash at the end of the pattern is illegal (assertion `pos+1 < s.size()' failed)."},
        {"[z-a]", "invalid pattern (assertion `c >= last' failed)."},
        {"[a--b]", "invalid pattern (assertion `!inRange' failed)."},
        {"[a-]", "Assertion `!inRange' failed."},
        {"a{2x}", "cannot parse character range (assertion `false' failed)."},
        {"a{2,3", "Assertion `control(next()) == '}'' failed."},
        {"a{}", "Assertion `std::isdigit(peek())' failed."},
        {"[ab", "Assertion `c != -1' failed."},
        {"a]", "Assertion `!control(nxt)' failed."},
        {"{2}", "Assertion `!control(nxt)' failed."},
        {"?", "Assertion `!control(nxt)' failed."},
        {"a{99999999999}", "Repetition count does not fit 32 bits (assertion `value <= INT_MAX' failed)."},
        {"caf\xC3\xA9", "Pattern characters must be ASCII (assertion `c >= 0' failed)."},
        {"", empty_node},
        {"()", empty_node},
        {"[]", empty_node},
        {"|a", empty_node},                                  // the first alternative is empty
    };
    for (const Row& row : rows) EXPECT_EQ(row.text, pattern_failure(row.pattern)) << row.pattern;

    // A count range with max below min fails in the draw of the count.
    gen::Random random(1);
    EXPECT_EQ("Assertion `n > 0' failed.", failure_text([&] { random.next("a{3,1}"); }));
}

TEST(Pattern, InternalChecksRaiseInternalException) {
    EXPECT_THROW(Pattern("[a-]"), gen::InternalException);
    EXPECT_THROW(Pattern("a]"), gen::InternalException);
    EXPECT_THROW(Pattern("a{2x}"), gen::Exception);
}

TEST(Pattern, ControlCharacterInsideAClassIsCodeZero) {
    Pattern p("[a(]");
    EXPECT_EQ(std::string("\0a", 2), p.children[0].chars);
}

TEST(Pattern, EachTextIsParsedOnce) {
    const std::size_t before = Pattern::cacheSize();
    Pattern first("q(rs){1,4}");
    EXPECT_EQ(before + 1, Pattern::cacheSize());
    Pattern second("q(rs){1,4}");
    EXPECT_EQ(before + 1, Pattern::cacheSize());
    EXPECT_EQ(first.children.size(), second.children.size());
    Pattern("q(rs){1,5}");
    EXPECT_EQ(before + 2, Pattern::cacheSize());
}

TEST(Pattern, RandomNextDrawsWithBoundedIntDraws) {
    gen::Random random(77), reference(77);
    std::string expected = "X";
    reference.next(1);
    for (int i = 0; i < 5; ++i) expected += static_cast<char>('1' + reference.next(9));
    EXPECT_EQ(expected, random.next("X[1-9]{5}"));
    EXPECT_EQ(reference.next(), random.next());
}
