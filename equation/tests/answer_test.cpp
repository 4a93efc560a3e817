// The shared answer format and the answer built by comparing with a copy.
#include <gtest/gtest.h>

#include <sstream>

#include "equation/answer.hpp"

using namespace equation;

TEST(Answer, WritesNoAndYesLines) {
    std::ostringstream no, held, two;
    write_no(no);
    write_yes(held, {});
    std::vector<Change> changes = {{2, 5}, {1, 3}};  // kept in the given order
    write_yes(two, changes);
    EXPECT_EQ("NO\n", no.str());
    EXPECT_EQ("YES\n0\n", held.str());
    EXPECT_EQ("YES\n2\n2 5\n1 3\n", two.str());
}

TEST(Answer, ChangesBetweenCountsPositionsOverAllBlocks) {
    Blocks original = {{12, 3}, {}, {4, 0}};
    Blocks repaired = {{12, 8}, {}, {4, 7}};
    auto changes = changes_between(original, repaired);
    ASSERT_EQ(2u, changes.size());
    EXPECT_EQ(2, changes[0].position);
    EXPECT_EQ(8, changes[0].value);
    EXPECT_EQ(4, changes[1].position);
    EXPECT_EQ(7, changes[1].value);
    EXPECT_TRUE(changes_between(original, original).empty());
}
