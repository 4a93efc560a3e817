// Bound coverage as the strict reader records it: every value read with
// its bounds, quantities the validator notes itself, one line each.
#include <gtest/gtest.h>

#include <sstream>

#include "judge/support/strict_reader.hpp"

namespace {

std::string report(const judge::BoundRecord& record) {
    std::ostringstream out;
    record.write(out);
    return out.str();
}

TEST(BoundRecord, KeepsTheExtremesOfEachQuantityInTheOrderFirstRead) {
    judge::StrictReader in("3 10\n-5 7 0\n");
    int64_t n = in.read_int("n", 1, 5);
    in.space();
    in.read_int("K", 1, 100);
    in.end_line();
    judge::read_int_line(in, "a value", n, -9, 9);
    EXPECT_EQ("bound 1 5 3 3 n\nbound 1 100 10 10 K\nbound -9 9 -5 7 a value\n", report(in.bounds()));
}

TEST(BoundRecord, NotedQuantitiesAndBoundsThatDependOnEarlierValues) {
    judge::BoundRecord record;
    record.note("n * m", 12, 0, 50);
    record.note("k", 2, 0, 4);      // k in 0..n for two tests of n = 4 and 9
    record.note("n * m", 50, 0, 50);
    record.note("k", 7, 0, 9);
    EXPECT_EQ("bound 0 50 12 50 n * m\nbound 0 9 2 7 k\n", report(record));
}

TEST(BoundRecord, AValueOutsideItsBoundsIsNotRecorded) {
    judge::StrictReader in("7\n");
    EXPECT_THROW(in.read_int("n", 1, 5), judge::InputFault);
    EXPECT_EQ("", report(in.bounds()));
}

}  // namespace
