// Corruption: the candidate values of a digit change, the draw order of
// every kind against a plain model over std::mt19937, the fallbacks to c0,
// what each kind may touch, and the failures.
#include <gtest/gtest.h>

#include <algorithm>

#include "gen/exception.hpp"
#include "gen/tests/failure_text.hpp"
#include "gen/tests/reference_source.hpp"
#include "eqgen/corruption.hpp"

using equation::Blocks;

using namespace eqgen;

namespace {

// Runs each corruption kind beside Model, a plain retelling of the same steps over
// ReferenceSource, and compares both the blocks and the next random output. Model takes its
// candidates from candidate_list, which wraps the tested change_candidates, so the lists
// themselves are checked against values written by hand in the Candidates test. Further tests
// check the fallbacks to c0, which numbers a kind may touch, and the failure on an empty block.
// Seeds are fixed, so a failing case can be repeated.
std::vector<int64_t> candidate_list(int64_t x) {
    ChangeCandidates c = change_candidates(x);
    return {c.values.begin(), c.values.begin() + c.size};
}

// The kinds as plain steps over the reference source.
struct Model {
    ReferenceSource source;
    explicit Model(uint32_t seed) : source(seed) {}

    // The list is rebuilt from the current value on each call, so a second change of the same
    // number starts from the first one's result.
    void change(Blocks& b, size_t i, size_t j) {
        const std::vector<int64_t> list = candidate_list(b[i][j]);
        b[i][j] = list[source.below_size(list.size())];
    }
    std::pair<size_t, size_t> position(const Blocks& b) {
        size_t i = source.below_size(b.size());
        return {i, source.below_size(b[i].size())};
    }
    std::pair<int, int> two_of(int count) {
        int a = source.below_int(count), b;
        do b = source.below_int(count); while (b == a);
        return {std::min(a, b), std::max(a, b)};
    }
    void run(int kind, Blocks& b, int n) {
        if (kind == 0) {
            // Declarators are evaluated from left to right, so p is drawn before q, and both
            // before the first change.
            auto p = position(b), q = position(b);
            change(b, p.first, p.second);
            change(b, q.first, q.second);
        } else if (kind == 1) {
            std::vector<size_t> eligible;
            for (size_t i = 0; i < b.size(); ++i) if (b[i].size() >= 2) eligible.push_back(i);
            if (eligible.empty()) return run(0, b, n);
            size_t i = eligible[source.below_size(eligible.size())];
            auto [x, y] = two_of(static_cast<int>(b[i].size()));
            change(b, i, x);
            change(b, i, y);
        } else if (kind == 2) {
            if (b.size() == 1) return run(0, b, n);
            auto [p, q] = two_of(static_cast<int>(b.size()));
            size_t jp = source.below_size(b[p].size()), jq = source.below_size(b[q].size());
            change(b, p, jp);
            change(b, q, jq);
        } else if (kind == 3) {
            // Listing the positions in reading order and drawing an index must agree with c3,
            // which counts and then walks to the k-th.
            std::vector<std::pair<size_t, size_t>> at_least_ten;
            for (size_t i = 0; i < b.size(); ++i)
                for (size_t j = 0; j < b[i].size(); ++j) if (b[i][j] >= 10) at_least_ten.push_back({i, j});
            if (at_least_ten.empty()) return run(0, b, n);
            auto [i, j] = at_least_ten[source.below_size(at_least_ten.size())];
            change(b, i, j);
            change(b, i, j);
        } else {
            // The range is drawn for kind 6 alone; kinds 4 and 5 reach their first position
            // without an extra draw.
            int times = kind == 4 ? 1 : kind == 5 ? 3 : source.range_int(3, std::max(n, 20));
            for (int t = 0; t < times; ++t) {
                auto p = position(b);
                change(b, p.first, p.second);
            }
        }
    }
};

// Walks the indices of a, so b must have the same shape, which holds because the kinds change
// values and never add or remove numbers.
int differing_numbers(const Blocks& a, const Blocks& b) {
    int count = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < a[i].size(); ++j) count += a[i][j] != b[i][j];
    return count;
}

}  // namespace

TEST(ChangeNumber, Candidates) {
    std::vector<int64_t> ten;
    for (int64_t v = 10; v <= 19; ++v) ten.push_back(v);
    for (int64_t v = 10; v <= 90; v += 10) ten.push_back(v);
    EXPECT_EQ(ten, candidate_list(10));
    EXPECT_EQ((std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), candidate_list(0));
    // Here just the units are replaced: -20 plus 0 to 9 gives -20..-11.
    EXPECT_EQ((std::vector<int64_t>{-20, -19, -18, -17, -16, -15, -14, -13, -12, -11}), candidate_list(-25));

    // Values above 1000000006 are left out: the units allow 0 to 6, and each of the nine higher
    // positions allows just the digit it has, which adds nine copies of the number.
    std::vector<int64_t> top = {1000000000, 1000000001, 1000000002, 1000000003, 1000000004, 1000000005, 1000000006};
    top.insert(top.end(), 9, 1000000006);
    EXPECT_EQ(top, candidate_list(1000000006));

    // Three positions of ten digits plus nine for the leading one: 3 * 10 + 9 = 39.
    EXPECT_EQ(39u, candidate_list(1234).size());
    // The lowest value that changing one digit can reach is 1147483646, still above 1000000006, so
    // the list is empty.
    EXPECT_EQ(0u, candidate_list(2147483646).size());
}

TEST(ChangeNumber, DrawsOneCandidateOrFails) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        gen::Random random(seed);
        Model model(seed);
        for (int64_t x : {0LL, 7LL, 10LL, 1234LL, 1000000006LL, 999999999LL}) {
            int64_t changed = x;
            change_number(changed, random);
            Blocks expected = {{x}};
            model.change(expected, 0, 0);
            ASSERT_EQ(expected[0][0], changed);
        }
        ASSERT_EQ(model.source.out(), random.next());
    }
    gen::Random random(1);
    int64_t too_large = 2147483646;
    EXPECT_EQ("Cannot select from an empty container (assertion `!container.empty()' failed).",
              failure_text([&] { change_number(too_large, random); }));
}

TEST(Kinds, FollowTheDrawOrder) {
    // {{5}} sends c1, c2 and c3 to c0, while the third shape has blocks of unequal length and a
    // number at the upper limit.
    const Blocks shapes[] = {
        {{5}},
        {{123456789}},
        {{12, 3}, {4}, {567, 89, 1000000006}},
        {{1, 2}, {3, 4}},
        {{3}, {4}, {5}},
        {{10, 20, 30, 40, 50, 60, 70}},
    };
    // n only matters to c6: 3..20 changes for n = 5, 3..40 for n = 40.
    for (int n : {5, 40}) {
        for (int kind = 0; kind < 7; ++kind) {
            for (const Blocks& shape : shapes) {
                for (uint32_t seed = 1; seed <= 25; ++seed) {
                    Blocks actual = shape, expected = shape;
                    gen::Random random(seed);
                    Model model(seed);
                    modifiers[kind](actual, random, n);
                    model.run(kind, expected, n);
                    ASSERT_EQ(expected, actual) << "kind " << kind << " seed " << seed;
                    // Equal blocks alone could hide a surplus draw; the next output shows that
                    // both sides consumed the same amount.
                    ASSERT_EQ(model.source.out(), random.next()) << "kind " << kind << " seed " << seed;
                }
            }
        }
    }
}

TEST(Kinds, FallBackToC0BeforeDrawing) {
    struct Row { int kind; Blocks blocks; };
    const Row rows[] = {
        {1, {{5}}}, {1, {{5}, {6}, {7}}},          // no block of two numbers
        {2, {{5, 6, 7}}},                           // a single block
        {3, {{5, 6}, {7}}},                         // no number >= 10
    };
    for (const Row& row : rows) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            Blocks by_kind = row.blocks, by_c0 = row.blocks;
            gen::Random a(seed), b(seed);
            modifiers[row.kind](by_kind, a, 5);
            c0(by_c0, b, 5);
            ASSERT_EQ(by_c0, by_kind) << "kind " << row.kind;
            ASSERT_EQ(b.next(), a.next());
        }
    }
}

TEST(Kinds, TouchOnlyWhatTheyMay) {
    const Blocks start = {{11, 22, 33}, {44}, {55, 66}, {77}};
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        {   // c1: at most two numbers, both in one block of at least two
            Blocks b = start;
            gen::Random random(seed);
            c1(b, random, 5);
            EXPECT_EQ(start[1], b[1]);
            EXPECT_EQ(start[3], b[3]);
            // Only blocks 0 and 2 hold two numbers or more, and at least one of them must stay
            // whole if both changes fall in one block.
            EXPECT_TRUE(b[0] == start[0] || b[2] == start[2]);
            EXPECT_LE(differing_numbers(start, b), 2);
        }
        {   // c2: at most one number in each of at most two blocks
            Blocks b = start;
            gen::Random random(seed);
            c2(b, random, 5);
            int blocks_changed = 0;
            for (size_t i = 0; i < b.size(); ++i) {
                // Wraps each block as a one-block left side; the result should be 0 or 1, so the
                // sum counts changed blocks.
                int changed = differing_numbers({start[i]}, {b[i]});
                EXPECT_LE(changed, 1);
                blocks_changed += changed;
            }
            EXPECT_LE(blocks_changed, 2);
        }
        {   // c3: one number, keeping its digit count
            Blocks b = start;
            gen::Random random(seed);
            c3(b, random, 5);
            EXPECT_LE(differing_numbers(start, b), 1);
            for (size_t i = 0; i < b.size(); ++i)
                for (size_t j = 0; j < b[i].size(); ++j) EXPECT_TRUE(b[i][j] >= 10 && b[i][j] <= 99);
        }
    }
}

TEST(Kinds, EmptyBlockFailsWhenDrawn) {
    int failures = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Blocks b = {{}, {1, 2, 3, 4, 5}};
        gen::Random random(seed);
        ReferenceSource reference(seed);
        // The first draw of c4 picks the block, so the same draw from the reference tells
        // beforehand whether the empty one is hit.
        const bool hits_empty = reference.below_size(2) == 0;
        const std::string text = failure_text([&] { c4(b, random, 5); });
        EXPECT_EQ(hits_empty ? "Assertion `n > 0' failed." : "no failure", text);
        failures += hits_empty;
    }
    EXPECT_GT(failures, 0);
    gen::Random random(1);
    // Two blocks, so c2 does not fall back to c0; whichever order the pair is drawn in, the first
    // number draw meets an empty block.
    Blocks one_empty = {{}, {}};
    EXPECT_EQ("Assertion `n > 0' failed.", failure_text([&] { c2(one_empty, random, 5); }));
}
