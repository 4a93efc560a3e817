// Construction: block sizes from the block-size string and the budget, the
// numbers drawn in order, and the failures (object bound, negative size,
// empty range).
#include <gtest/gtest.h>

#include <stdexcept>

#include "gen/exception.hpp"
#include "gen/tests/reference_source.hpp"
#include "eqgen/construction.hpp"

using namespace eqgen;

namespace {

// Checks split_n against sizes worked out by hand, and get_blocks against a separate reference
// source seeded alike. settings_for fills the fields get_blocks reads, with mv inclusive. Several
// tests compare the next output of two generators at the end: equal outputs show that both
// consumed the same amount, which matters because later draws continue from there. The failure
// tests cover sizes above the object bound, negative sizes and an empty range.
Settings settings_for(const std::string& split_mode, int32_t n, int64_t lv = 0, int64_t mv = 1000000006) {
    Settings s;
    s.split_mode = split_mode;
    s.n = n;
    s.lv = lv;
    s.mv = mv;
    return s;
}

const char* const BOUND_TEXT =
    "If you want to generate an object of size > 5'000'000, please set 'config.generateLargeObjects = true'. "
    "(assertion `n <= BOUND' failed).";

}  // namespace

TEST(SplitN, SizesFromTheBlockSizeString) {
    struct Row { std::string split_mode; int32_t n; std::vector<int64_t> sizes; };
    const Row rows[] = {
        {"X", 7, {7}},
        {"123", 10, {4, 1, 2, 3}},           // no "X": a flexible block in front
        {"X0X", 10, {5, 5, 5}},              // "0" takes the share without sharing
        {"XX", 5, {2, 2}},
        {"XX", -5, {-2, -2}},                // truncation toward zero
        {"5", 5, {0, 5}},
        {"X9", 3, {-6, 9}},
        {"0", 4, {4, 4}},
        {"a", 100, {51, 49}},                // any other character: its code minus 48
        {" ", 2147483647, {2147483663LL, -16}},   // beyond 32 bits, no wrap
        {"99", -2147483647 - 1, {-2147483666LL, 9, 9}},
    };
    for (const Row& row : rows) {
        // split_n takes the string by non-const reference, so the const row needs a copy.
        std::string split_mode = row.split_mode;
        gen::Random random(1), untouched(1);
        EXPECT_EQ(row.sizes, split_n(split_mode, row.n, random)) << row.split_mode << " n=" << row.n;
        EXPECT_EQ(untouched.next(), random.next()) << "a given block-size string draws nothing";
    }
}

TEST(SplitN, EmptyBlockSizeStringIsDrawn) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        gen::Random random(seed), model(seed);
        std::string split_mode;
        const std::vector<int64_t> sizes = split_n(split_mode, 100000, random);
        // Stands for the "X" of the pattern: a fixed character still costs one draw, although
        // next(1) can only give 0.
        model.next(1);
        std::string expected = "X";
        int64_t fixed = 0;
        for (int i = 0; i < 5; ++i) {
            int digit = 1 + model.next(9);
            expected += static_cast<char>('0' + digit);
            fixed += digit;
        }
        ASSERT_EQ(expected, split_mode);
        ASSERT_EQ(6u, sizes.size());
        // With a single "X" nothing is lost to rounding, so the front block takes all that the
        // five digits leave.
        EXPECT_EQ(100000 - fixed, sizes[0]);
        for (int i = 1; i < 6; ++i) EXPECT_EQ(expected[i] - '0', sizes[i]);
    }
}

TEST(GetBlocks, NumbersDrawnInOrderFromTheRange) {
    Settings settings = settings_for("X3", 10, -5, 17);
    gen::Random random(3);
    ReferenceSource reference(3u);
    const equation::Blocks blocks = get_blocks(settings, random);
    ASSERT_EQ(2u, blocks.size());
    // The 3 is fixed and leaves 10 - 3 = 7 for the "X".
    ASSERT_EQ(7u, blocks[0].size());
    ASSERT_EQ(3u, blocks[1].size());
    for (const auto& block : blocks) {
        for (int64_t v : block) EXPECT_EQ(reference.range64(-5, 17), v);
    }
    EXPECT_EQ(reference.out(), random.next());
}

TEST(GetBlocks, SingleValueRangeStillDraws) {
    Settings settings = settings_for("X", 4, 7, 7);
    gen::Random random(4), untouched(4);
    EXPECT_EQ((equation::Blocks{{7, 7, 7, 7}}), get_blocks(settings, random));
    // The outputs must differ here: 7..7 offers no choice, yet drawing from it still consumes
    // engine output.
    EXPECT_NE(untouched.next(), random.next());
}

TEST(GetBlocks, ObjectBound) {
    Settings at_bound = settings_for("X", 5000000);
    gen::Random random(5);
    EXPECT_EQ(5000000u, get_blocks(at_bound, random)[0].size());

    // The " " row counts as a block of -16, so the block put in front gets 2147483647 + 16 =
    // 2147483663 numbers and fails the bound first.
    for (Settings settings : {settings_for("X", 5000001), settings_for(" ", 2147483647)}) {
        gen::Random fresh(6), untouched(6);
        try {
            get_blocks(settings, fresh);
            ADD_FAILURE() << "no failure for " << settings.split_mode;
        } catch (const gen::Exception& e) {
            EXPECT_STREQ(BOUND_TEXT, e.what());
        }
        EXPECT_EQ(untouched.next(), fresh.next()) << "fails before drawing";
    }
}

TEST(GetBlocks, NegativeSizeFailsAllocation) {
    // rest = 3 - 9 = -6 goes to the "X", so the first block already fails.
    Settings settings = settings_for("X9", 3);
    gen::Random random(7);
    EXPECT_THROW(get_blocks(settings, random), std::length_error);
}

TEST(GetBlocks, EmptyRangeFailsAtTheFirstNumberOnly) {
    Settings settings = settings_for("X", 3, 5, 4);
    gen::Random random(8);
    try {
        get_blocks(settings, random);
        ADD_FAILURE() << "no failure";
    } catch (const gen::Exception& e) {
        EXPECT_STREQ("Assertion `l <= r' failed.", e.what());
    }
    // n = 0 makes one block of size 0, so no number is drawn and the empty range 5..4 is never
    // looked at.
    Settings nothing_drawn = settings_for("X", 0, 5, 4);
    EXPECT_EQ((equation::Blocks{{}}), get_blocks(nothing_drawn, random));
}
