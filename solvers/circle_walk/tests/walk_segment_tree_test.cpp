// The walk segment tree against its stated shape and tie rule, and against
// a plain array of remaining counts under random operations.
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "solvers/circle_walk/walk_segment_tree.hpp"

namespace {

using circle_walk::INF;
using circle_walk::node;
using circle_walk::SpanTotals;
using circle_walk::WalkSegmentTree;

WalkSegmentTree built(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    WalkSegmentTree t;
    t.build(a, b);
    return t;
}

TEST(WalkTreeShape, SizeIsTheSmallestPowerOfTwoAtLeastNAndTwoCellsPerLeaf) {
    const std::pair<int32_t, int32_t> rows[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {9, 16}};
    for (auto [n, size] : rows) {
        WalkSegmentTree t = built(std::vector<int32_t>(n, 1), std::vector<int32_t>(n, 1));
        EXPECT_EQ(size, t.size()) << n;
        EXPECT_EQ(2 * static_cast<size_t>(size), t.cell_count()) << n;
        EXPECT_EQ(n, t.root().count) << n;
    }
}

TEST(WalkTreeShape, SinglePositionIsTheRootLeaf) {
    WalkSegmentTree t = built({3}, {-7});
    EXPECT_EQ(1, t.root().count);
    EXPECT_EQ(-7, t.root().sum);
    EXPECT_EQ(3, t.root().min_rest);
    EXPECT_EQ(0, t.root().min_pos);
    t.decrement(0, 1);
    t.decrement_all(2);
    EXPECT_EQ(0, t.root().min_rest);
    t.remove_at(0);
    EXPECT_EQ(0, t.root().count);
    EXPECT_EQ(0, t.root().sum);
    EXPECT_EQ(INF, t.root().min_rest);
    EXPECT_EQ(-1, t.root().min_pos);
}

// Two positions with values 10 and -4, some of them taken out: the root
// holds the smaller (min_rest, min_pos), the left one on a tie, and a
// removed leaf's -1 below every position.
TEST(WalkTreeRoot, SmallerMinimumThenSmallerPositionWins) {
    struct Row { int32_t a0, a1; bool remove0, remove1; int32_t rest, pos, count; int64_t sum; };
    const Row rows[] = {
        {4, 5, false, false, 4, 0, 2, 6},
        {5, 4, false, false, 4, 1, 2, 6},
        {4, 4, false, false, 4, 0, 2, 6},
        {INF, INF, true, false, INF, -1, 1, -4},   // the removed leaf wins from the left
        {INF, INF, false, true, INF, -1, 1, 10},   // and from the right
        {3, 3, true, true, INF, -1, 0, 0},
    };
    for (const auto& r : rows) {
        WalkSegmentTree t = built({r.a0, r.a1}, {10, -4});
        if (r.remove0) t.remove_at(0);
        if (r.remove1) t.remove_at(1);
        EXPECT_EQ(r.rest, t.root().min_rest) << r.a0 << " " << r.a1;
        EXPECT_EQ(r.pos, t.root().min_pos) << r.a0 << " " << r.a1;
        EXPECT_EQ(r.count, t.root().count);
        EXPECT_EQ(r.sum, t.root().sum);
    }
}

TEST(WalkTreeRoot, EqualMinimaNameTheSmallerPositionAndRemovalPassesToTheOther) {
    WalkSegmentTree t = built({5, 3, 3, 4}, {1, 2, 3, 4});
    EXPECT_EQ(3, t.root().min_rest);
    EXPECT_EQ(1, t.root().min_pos);
    t.remove_at(1);
    EXPECT_EQ(3, t.root().min_rest);
    EXPECT_EQ(2, t.root().min_pos);
    EXPECT_EQ(3, t.root().count);
    EXPECT_EQ(8, t.root().sum);
}

TEST(WalkTree, EmptyRangesHoldNothing) {
    WalkSegmentTree t = built({1, 2, 3}, {4, 5, 6});
    for (auto [l, r] : {std::pair{2, 2}, {3, 4}, {4, 8}, {9, 12}}) {
        SpanTotals q = t.totals_between(l, r);
        EXPECT_EQ(0, q.count) << l << " " << r;
        EXPECT_EQ(0, q.sum) << l << " " << r;
    }
    for (auto [l, r] : {std::pair{2, 2}, {3, 1}, {4, 8}, {9, 12}}) {
        int32_t k = 1, res = -1;
        t.find_kth(l, r, k, res);
        EXPECT_EQ(1, k) << l << " " << r;
        EXPECT_EQ(-1, res) << l << " " << r;
    }
}

TEST(WalkTree, DecrementAllLowersEveryRemainingCountButNotCountsOrSums) {
    WalkSegmentTree t = built({10, 20, 30, 40, 50}, {1, 2, 3, 4, 5});
    t.decrement_all(7);
    for (int32_t i = 0; i < 5; ++i) {
        SpanTotals q = t.totals_between(i, i + 1);
        EXPECT_EQ(1, q.count);
        EXPECT_EQ(i + 1, q.sum);
    }
    // Taken out smallest first, each position shows its count less 7; the
    // lowered sentinels beyond the last position stay out of the minimum.
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(10 * (i + 1) - 7, t.root().min_rest);
        EXPECT_EQ(i, t.root().min_pos);
        t.remove_at(i);
    }
    EXPECT_EQ(INF - 7, t.root().min_rest);
    EXPECT_EQ(-1, t.root().min_pos);
}

TEST(FindKth, FirstInPlayAtOrAfterL) {
    WalkSegmentTree t = built({1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0});
    t.remove_at(2);
    t.remove_at(3);
    struct Row { int32_t l, r, k, res; };
    const Row rows[] = {
        {1, 6, 1, 2},   // l in play: one past l
        {2, 6, 1, 5},   // l out of play: skips to position 4
        {2, 6, 2, 6},
        {0, 6, 3, 5},
        {1, 5, 2, 5},
        {5, 6, 1, 6},
    };
    for (const auto& row : rows) {
        int32_t k = row.k, res = -1;
        t.find_kth(row.l, row.r, k, res);
        EXPECT_EQ(0, k) << row.l << " " << row.r << " " << row.k;
        EXPECT_EQ(row.res, res) << row.l << " " << row.r << " " << row.k;
    }
}

// Every leaf of the tree as a plain array: remaining count (a sentinel
// starts at INF), in play or not, value.
struct PlainCircle {
    std::vector<int32_t> rest;
    std::vector<bool> in_play;
    std::vector<int32_t> value;

    // What [l, r) holds, as a cell of the tree would: in-play positions,
    // their values, the smallest (remaining count, position), with -1 for a
    // position out of play.
    node range(int32_t l, int32_t r) const {
        node res;
        for (int32_t i = std::max(l, 0); i < std::min<int32_t>(r, rest.size()); ++i) {
            res.count += in_play[i];
            res.sum += in_play[i] ? value[i] : 0;
            int32_t pos = in_play[i] ? i : -1;
            if (std::tie(rest[i], pos) < std::tie(res.min_rest, res.min_pos)) {
                res.min_rest = rest[i];
                res.min_pos = pos;
            }
        }
        return res;
    }

    void remove(int32_t p) {
        in_play[p] = false;
        rest[p] = INF;
    }
};

// Takes the root's minimum out of a copy of the tree again and again, as
// the walk does: every position in play comes out in the order of
// (remaining count, position), which needs the minimum of every cell to be
// right, not only the root's.
void expect_same_removal_order(WalkSegmentTree t, PlainCircle m) {
    while (true) {
        node want = m.range(0, t.size());
        ASSERT_EQ(want.min_rest, t.root().min_rest);
        ASSERT_EQ(want.min_pos, t.root().min_pos);
        ASSERT_EQ(want.count, t.root().count);
        ASSERT_EQ(want.sum, t.root().sum);
        if (want.min_pos < 0) break;
        t.remove_at(want.min_pos);
        m.remove(want.min_pos);
    }
    ASSERT_EQ(0, t.root().count);
}

TEST(WalkTree, AgreesWithAPlainArrayUnderRandomOperations) {
    std::mt19937 rng(12345);
    auto uniform = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    for (int round = 0; round < 300; ++round) {
        int32_t n = uniform(0, 19);
        std::vector<int32_t> a(n), b(n);
        for (auto& x : a) x = uniform(1, 60);
        for (auto& x : b) x = uniform(-1000, 1000);
        WalkSegmentTree t = built(a, b);
        PlainCircle m{std::vector<int32_t>(t.size(), INF), std::vector<bool>(t.size(), false), std::vector<int32_t>(t.size(), 0)};
        for (int32_t i = 0; i < n; ++i) m.rest[i] = a[i], m.in_play[i] = true, m.value[i] = b[i];

        for (int step = 0; step < 60; ++step) {
            int32_t l = uniform(0, t.size()), r = uniform(0, t.size());
            switch (uniform(0, 4)) {
            case 0:
                t.decrement(l, r);
                for (int32_t i = l; i < r; ++i) --m.rest[i];
                break;
            case 1: {
                int32_t g = uniform(1, 3);
                t.decrement_all(g);
                for (auto& x : m.rest) x -= g;
                break;
            }
            case 2:
                if (n > 0 && m.in_play[l % n]) {
                    t.remove_at(l % n);
                    m.remove(l % n);
                }
                break;
            case 3: {
                node want = m.range(l, r);
                int32_t k = uniform(1, std::max(want.count, 1)), res = -1;
                if (want.count >= k) {
                    int32_t e = l;
                    for (int32_t seen = 0; seen < k; ++e) seen += m.in_play[e];
                    t.find_kth(l, r, k, res);
                    EXPECT_EQ(0, k);
                    EXPECT_EQ(e, res);
                }
                break;
            }
            default:
                break;
            }
            SCOPED_TRACE(testing::Message() << "round " << round << " step " << step);
            int32_t x = uniform(0, t.size());
            ASSERT_EQ(m.range(0, x).count, t.count_before(x));
            SpanTotals between = t.totals_between(std::min(x, l), std::max(x, l));
            node plain = m.range(std::min(x, l), std::max(x, l));
            ASSERT_EQ(plain.count, between.count);
            ASSERT_EQ(plain.sum, between.sum);
            SpanTotals from = t.totals_from(x);
            ASSERT_EQ(m.range(x, t.size()).count, from.count);
            ASSERT_EQ(m.range(x, t.size()).sum, from.sum);
            if (x < t.size()) {
                int32_t levels = uniform(0, t.height());
                ASSERT_EQ(m.range(0, x).count,
                          t.count_before_from_level(x, levels) + t.count_before_below_level(x, levels));
                ASSERT_EQ(m.range(0, x >> levels << levels).count, t.count_before_from_level(x, levels));
            }
            expect_same_removal_order(t, m);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
