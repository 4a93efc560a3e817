// The random source: the engine and both seedings against the standard
// library's std::mt19937 and std::seed_seq, and every draw kind's values,
// engine outputs consumed and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gen/exception.hpp"
#include "gen/random.hpp"
#include "gen/tests/failure_text.hpp"
#include "gen/tests/reference_source.hpp"

using gen::Random;

namespace {

// Keeps the low 32 bits of each 64-bit output. The caller's maker advances by one output per word,
// so successive calls give different words.
std::vector<uint32_t> random_words(std::mt19937_64& maker, std::size_t count) {
    std::vector<uint32_t> words(count);
    for (uint32_t& w : words) w = static_cast<uint32_t>(maker());
    return words;
}

// After the same draws the two engines must stand at the same output.
void expect_in_step(Random& random, ReferenceSource& reference) {
    // Takes three outputs from both sides, so a caller that continues afterwards is still in step.
    // A failed ASSERT leaves only this helper, not the test that called it.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(reference.out(), random.next()) << "engine outputs consumed differ";
}

}  // namespace

TEST(Engine, IntegerSeed1234GivesTheKnownOutputs) {
    Random random(1234);
    EXPECT_EQ(822569775u, random.next());
    EXPECT_EQ(2137449171u, random.next());
    EXPECT_EQ(2671936806u, random.next());
    EXPECT_NO_THROW(gen::assertRandomEngineConsistency());
}

// The seeds include zero, all bits set and the top bit alone. MT19937 regenerates its state every
// 624 outputs, so 2000 outputs check several regenerations as well as the seeding.
TEST(Engine, IntegerSeedingMatchesStdMt19937) {
    for (uint32_t seed : {0u, 1u, 5489u, 1234u, 0x80000000u, 0xFFFFFFFFu, 3141592653u}) {
        Random random(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(reference(), random.next()) << "seed " << seed << " output " << i;
    }
}

TEST(Engine, WordSeedingMatchesStdSeedSeq) {
    std::mt19937_64 maker(20240601);
    // Lengths cluster around 624, the engine's state size in words, and its double 1248.
    // Seed-sequence mixing runs for the larger of the state size and the word count plus one, so
    // 623 words still fit in 624 steps while 624 words need 625.
    std::vector<std::size_t> lengths = {0, 1, 2, 3, 7, 622, 623, 624, 625, 626, 1247, 1248, 1249, 1500};
    std::uniform_int_distribution<std::size_t> any_length(0, 1500);
    for (int i = 0; i < 150; ++i) lengths.push_back(any_length(maker));
    for (std::size_t length : lengths) {
        const std::vector<uint32_t> words = random_words(maker, length);
        Random random(1);
        random.seed(words);
        ReferenceSource reference(words);
        // 1300 outputs go past two full blocks of 624, so state words that first matter after a
        // regeneration are compared too.
        for (int i = 0; i < 1300; ++i) ASSERT_EQ(reference.out(), random.next()) << length << " words, output " << i;
    }
}

TEST(Engine, ReseedingRestoresTheFreshState) {
    const std::vector<uint32_t> words = {2, 45, 110, 3, 49, 48, 48};
    Random fresh(7);
    fresh.seed(words);
    Random used(7);
    for (int i = 0; i < 1000; ++i) used.next();
    // After 1000 outputs the engine stands 376 into its second block. Reseeding must reset that
    // position along with the state words, or the comparison below would start out of step.
    used.seed(words);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(fresh.next(), used.next());
    // Different integer seeds come first, so equal results show that seeding with an empty list
    // leaves nothing of the earlier state.
    Random empty_a(1), empty_b(99);
    empty_a.seed(std::vector<uint32_t>{});
    empty_b.seed(std::vector<uint32_t>{});
    EXPECT_EQ(empty_a.next64(), empty_b.next64());
}

// Doubles are compared exactly, so the expected values repeat the operations in the same order as
// the code: divide first, then multiply, then add the lower bound.
TEST(Draws, RawOutputsAndReals) {
    Random random(42);
    ReferenceSource reference(42u);
    EXPECT_EQ(reference.out(), random.next());
    EXPECT_EQ(reference.out64(), random.next64());
    EXPECT_EQ(reference.out() / 4294967295.0, random.nextf());
    EXPECT_EQ(reference.out() / 4294967295.0 * 2.5, random.next(2.5));
    EXPECT_EQ(-1.0 + reference.out() / 4294967295.0 * 3.0, random.next(-1.0, 2.0));
    expect_in_step(random, reference);
}

TEST(Draws, BoundedDrawsMatchThePlainModel) {
    // Powers of two accept every masked value, while one more than a power of two rejects almost
    // half: 17 needs mask 31 and (1 << 30) + 1 needs 31 bits.
    const int int_bounds[] = {1, 2, 3, 5, 9, 16, 17, 1000, 1 << 30, (1 << 30) + 1, std::numeric_limits<int>::max()};
    const uint64_t wide_bounds[] = {1, 2, 9, 1000000007, (uint64_t{1} << 32) - 1, uint64_t{1} << 32,
                                    (uint64_t{1} << 40) + 3};
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        ReferenceSource reference(seed);
        for (int n : int_bounds) ASSERT_EQ(reference.below_int(n), random.next(n)) << "int n = " << n;
        for (uint64_t n : wide_bounds) {
            // The size draw keeps 32 bits, and 2^32 is the largest bound whose values all fit in
            // them. The larger bound is tried only with the 64-bit draw.
            if (n <= (uint64_t{1} << 32)) {
                ASSERT_EQ(reference.below_size(n), random.next(static_cast<std::size_t>(n))) << "size n = " << n;
            }
            ASSERT_EQ(reference.below64(n), static_cast<uint64_t>(random.next(static_cast<int64_t>(n)))) << "int64 n = " << n;
        }
        ASSERT_EQ(reference.range_int(-5, 5), random.next(-5, 5));
        ASSERT_EQ(reference.range_int(3, 20), random.next(3, 20));
        ASSERT_EQ(reference.range64(0, 1000000006), random.next(int64_t{0}, int64_t{1000000006}));
        ASSERT_EQ(reference.range64(-7, 7), random.next(int64_t{-7}, int64_t{7}));
        // The model's 64-bit range is used for the unsigned pair because that overload widens its
        // span and takes two outputs per attempt. The upper bound does not fit in an int.
        ASSERT_EQ(static_cast<unsigned>(reference.range64(10, 4000000000)), random.next(10u, 4000000000u));
        // Equal values could still hide a different number of rejected attempts in the last draw;
        // the outputs that follow reveal it.
        expect_in_step(random, reference);
    }
}

// Cases whose results follow from the rule alone, without the model.
TEST(Draws, MaskWidthsAndSourcesByHand) {
    {   // n = 1: mask 1, so outputs are taken until one is even.
        Random random(5), raw(5);
        // The condition itself takes the outputs, including the even one that is accepted, so raw
        // ends exactly where the draw should.
        while (raw.next() % 2 != 0) {}
        EXPECT_EQ(0, random.next(1));
        EXPECT_EQ(raw.next(), random.next());
    }
    {   // n = 9: mask 15; the first output whose low four bits are below 9.
        Random random(8), raw(8);
        uint32_t x;
        do x = raw.next() & 15u; while (x >= 9);
        EXPECT_EQ(static_cast<int>(x), random.next(9));
        EXPECT_EQ(raw.next(), random.next());
    }
    {   // A size of 2^32 keeps all 32 mask bits: the second output of the pair.
        Random random(9), raw(9);
        // Skips the high half of the pair, which the 32-bit mask removes.
        raw.next();
        EXPECT_EQ(raw.next(), random.next(std::size_t{1} << 32));
        EXPECT_EQ(raw.next(), random.next());
    }
    {   // 2^62 as a 64-bit bound: the low 62 bits of one next64.
        Random random(10), raw(10);
        // The bound minus one is already 62 one-bits, so the mask equals it and no attempt can be
        // rejected.
        EXPECT_EQ(static_cast<int64_t>(raw.next64() & ((uint64_t{1} << 62) - 1)), random.next(int64_t{1} << 62));
    }
    {   // l = r still consumes outputs.
        Random random(11), raw(11);
        // A range of one value has span 1 and behaves like n = 1: an even output gives 0, to which
        // l is added.
        while (raw.next() % 2 != 0) {}
        EXPECT_EQ(5, random.next(5, 5));
        EXPECT_EQ(raw.next(), random.next());
    }
    {   // The whole 32-bit span: every output is accepted.
        Random random(12), raw(12);
        const int low = std::numeric_limits<int>::min();
        // The span 2^32 wraps to 0 in 32 bits, which selects the branch without rejection. Adding
        // the lowest int modulo 2^32 just flips the top bit, hence the exclusive or.
        EXPECT_EQ(static_cast<int>(raw.next() ^ 0x80000000u), random.next(low, std::numeric_limits<int>::max()));
    }
}

// The argument types select the overload, so each integer width, the unsigned pair and the
// real-valued draws are checked separately.
TEST(Draws, FailuresNameTheCondition) {
    Random random(1);
    const std::string positive = "Assertion `n > 0' failed.";
    const std::string ordered = "Assertion `l <= r' failed.";
    EXPECT_EQ(positive, failure_text([&] { random.next(0); }));
    EXPECT_EQ(positive, failure_text([&] { random.next(-3); }));
    EXPECT_EQ(positive, failure_text([&] { random.next(std::size_t{0}); }));
    EXPECT_EQ(positive, failure_text([&] { random.next(int64_t{0}); }));
    EXPECT_EQ(ordered, failure_text([&] { random.next(int64_t{10}, int64_t{9}); }));
    EXPECT_EQ(ordered, failure_text([&] { random.next(3, 2); }));
    EXPECT_EQ(ordered, failure_text([&] { random.next(3u, 2u); }));
    EXPECT_EQ(ordered, failure_text([&] { random.next(1.0, 0.5); }));
    EXPECT_EQ("Assertion `n >= 0' failed.", failure_text([&] { random.next(-0.5); }));
    EXPECT_EQ("Assertion `n >= 0' failed.", failure_text([&] { random.next(std::nan("")); }));
    // A failed draw consumes nothing.
    Random fresh(1);
    // Holds because each draw checks its arguments before touching the engine.
    EXPECT_EQ(fresh.next(), random.next());
}

TEST(FailureObject, TextForms) {
    EXPECT_STREQ("Assertion `n > 0' failed.", gen::Exception("n > 0").what());
    EXPECT_STREQ("Variable name cannot be empty (assertion `!name.empty()' failed).",
                 gen::Exception("Variable name cannot be empty", "!name.empty()").what());
    // Binding to a const reference keeps the temporary alive until the end of the test, and reads
    // the text through the base type as a handler for Exception would.
    const gen::Exception& internal = gen::InternalException("c != -1");
    EXPECT_STREQ("Assertion `c != -1' failed.", internal.what());
    EXPECT_NE(nullptr, dynamic_cast<const std::runtime_error*>(&internal));
}
