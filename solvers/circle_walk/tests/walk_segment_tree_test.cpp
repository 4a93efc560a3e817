// The walk segment tree against its stated shape and tie rule, and against
// a plain array of remaining counts under random operations.
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "../walk_segment_tree.hpp"
#include "../walk_tree_prefix.hpp"

namespace {

walk_tree built(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    walk_tree t;
    build(t, a, b);
    return t;
}

TEST(WalkTreeShape, SizeIsTheSmallestPowerOfTwoAtLeastNAndTwoCellsPerLeaf) {
    const std::pair<int32_t, int32_t> rows[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {9, 16}};
    for (auto [n, size] : rows) {
        walk_tree t = built(std::vector<int32_t>(n, 1), std::vector<int32_t>(n, 1));
        EXPECT_EQ(size, t.size) << n;
        EXPECT_EQ(2 * static_cast<size_t>(size), t.cells.size()) << n;
        EXPECT_EQ(n, root(t).count) << n;
    }
}

TEST(WalkTreeShape, SinglePositionIsTheRootLeaf) {
    walk_tree t = built({3}, {-7});
    EXPECT_EQ(1, root(t).count);
    EXPECT_EQ(-7, root(t).sum);
    EXPECT_EQ(3, root(t).min_rest);
    EXPECT_EQ(0, root(t).min_pos);
    decrement(t, 0, 1);
    decrement_all(t, 2);
    EXPECT_EQ(0, root(t).min_rest);
    remove_at(t, 0);
    EXPECT_EQ(0, root(t).count);
    EXPECT_EQ(0, root(t).sum);
    EXPECT_EQ(INF, root(t).min_rest);
    EXPECT_EQ(-1, root(t).min_pos);
}

TEST(Combine, SmallerMinimumThenSmallerPositionThenLeftWins) {
    struct Row { int32_t l_rest, l_pos, r_rest, r_pos, rest, pos; };
    const Row rows[] = {
        {4, 3, 5, 1, 4, 3}, {5, 0, 4, 1, 4, 1}, {4, 3, 4, 1, 4, 1},
        {4, 1, 4, 3, 4, 1}, {INF, -1, INF, -1, INF, -1}, {2, -1, 2, 0, 2, -1},
    };
    for (const auto& r : rows) {
        node res = combine(node{2, 10, r.l_rest, r.l_pos, 7}, node{3, -4, r.r_rest, r.r_pos, 9});
        EXPECT_EQ(5, res.count);
        EXPECT_EQ(6, res.sum);
        EXPECT_EQ(r.rest, res.min_rest);
        EXPECT_EQ(r.pos, res.min_pos);
        EXPECT_EQ(0, res.pending);
    }
}

TEST(WalkTree, EqualMinimaNameTheSmallerPositionAndRemovalPassesToTheOther) {
    walk_tree t = built({5, 3, 3, 4}, {1, 2, 3, 4});
    EXPECT_EQ(3, root(t).min_rest);
    EXPECT_EQ(1, root(t).min_pos);
    remove_at(t, 1);
    EXPECT_EQ(3, root(t).min_rest);
    EXPECT_EQ(2, root(t).min_pos);
    EXPECT_EQ(3, root(t).count);
    EXPECT_EQ(8, root(t).sum);
}

TEST(WalkTree, EmptyRangesGiveTheEmptyCell) {
    walk_tree t = built({1, 2, 3}, {4, 5, 6});
    for (auto [l, r] : {std::pair{2, 2}, {3, 1}, {4, 8}, {9, 12}}) {
        node q = query(t, l, r);
        EXPECT_EQ(0, q.count) << l << " " << r;
        EXPECT_EQ(0, q.sum);
        EXPECT_EQ(INF, q.min_rest);
        EXPECT_EQ(-1, q.min_pos);
    }
}

TEST(WalkTree, DecrementAllLowersEveryRemainingCountButNotCountsOrSums) {
    walk_tree t = built({10, 20, 30, 40, 50}, {1, 2, 3, 4, 5});
    decrement_all(t, 7);
    for (int32_t i = 0; i < 5; ++i) {
        node q = query(t, i, i + 1);
        EXPECT_EQ(10 * (i + 1) - 7, q.min_rest);
        EXPECT_EQ(i, q.min_pos);
        EXPECT_EQ(1, q.count);
        EXPECT_EQ(i + 1, q.sum);
    }
    // The lowered sentinels beyond the last position stay out of the minimum.
    EXPECT_EQ(3, root(t).min_rest);
    EXPECT_EQ(0, root(t).min_pos);
}

TEST(FindKth, FirstInPlayAtOrAfterL) {
    walk_tree t = built({1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0});
    remove_at(t, 2);
    remove_at(t, 3);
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
        find_kth(t, row.l, row.r, k, res);
        EXPECT_EQ(0, k) << row.l << " " << row.r << " " << row.k;
        EXPECT_EQ(row.res, res) << row.l << " " << row.r << " " << row.k;
    }
}

// Every leaf of the tree as a plain array: remaining count (a sentinel
// starts at INF), in play or not, value.
struct plain_circle {
    std::vector<int32_t> rest;
    std::vector<bool> in_play;
    std::vector<int32_t> value;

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
};

TEST(WalkTree, AgreesWithAPlainArrayUnderRandomOperations) {
    std::mt19937 rng(12345);
    auto uniform = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    for (int round = 0; round < 300; ++round) {
        int32_t n = uniform(0, 19);
        std::vector<int32_t> a(n), b(n);
        for (auto& x : a) x = uniform(1, 60);
        for (auto& x : b) x = uniform(-1000, 1000);
        walk_tree t = built(a, b);
        plain_circle m{std::vector<int32_t>(t.size, INF), std::vector<bool>(t.size, false), std::vector<int32_t>(t.size, 0)};
        for (int32_t i = 0; i < n; ++i) m.rest[i] = a[i], m.in_play[i] = true, m.value[i] = b[i];

        for (int step = 0; step < 60; ++step) {
            int32_t l = uniform(0, t.size), r = uniform(0, t.size);
            switch (uniform(0, 5)) {
            case 0:
                decrement(t, l, r);
                for (int32_t i = l; i < r; ++i) --m.rest[i];
                break;
            case 1: {
                int32_t g = uniform(1, 3);
                decrement_all(t, g);
                for (auto& x : m.rest) x -= g;
                break;
            }
            case 2:
                if (n > 0 && m.in_play[l % n]) {
                    remove_at(t, l % n);
                    m.in_play[l % n] = false;
                    m.rest[l % n] = INF;
                }
                break;
            case 3: {
                node want = m.range(l, r);
                int32_t k = uniform(1, std::max(want.count, 1)), res = -1;
                if (want.count >= k) {
                    int32_t e = l;
                    for (int32_t seen = 0; seen < k; ++e) seen += m.in_play[e];
                    find_kth(t, l, r, k, res);
                    EXPECT_EQ(0, k);
                    EXPECT_EQ(e, res);
                }
                break;
            }
            case 4:
                // Passing a cell's decrements down changes nothing the
                // operations can tell.
                if (t.size > 1) push(t, uniform(1, t.size - 1));
                break;
            default:
                break;
            }
            node want = m.range(l, r), got = query(t, l, r);
            ASSERT_EQ(want.count, got.count) << "round " << round << " step " << step;
            ASSERT_EQ(want.sum, got.sum);
            ASSERT_EQ(want.min_rest, got.min_rest);
            ASSERT_EQ(want.min_pos, got.min_pos);
            int32_t x = uniform(0, t.size);
            ASSERT_EQ(m.range(0, x).count, count_before(t, x));
            span_totals between = totals_between(t, std::min(x, l), std::max(x, l));
            node plain = m.range(std::min(x, l), std::max(x, l));
            ASSERT_EQ(plain.count, between.count);
            ASSERT_EQ(plain.sum, between.sum);
            span_totals from = totals_from(t, x);
            ASSERT_EQ(m.range(x, t.size).count, from.count);
            ASSERT_EQ(m.range(x, t.size).sum, from.sum);
            if (x < t.size) {
                int32_t levels = uniform(0, walk_tree_detail::height(t));
                ASSERT_EQ(m.range(0, x).count,
                          count_before_from_level(t, x, levels) + count_before_below_level(t, x, levels));
                ASSERT_EQ(m.range(0, x >> levels << levels).count, count_before_from_level(t, x, levels));
            }
            node whole = m.range(0, t.size);
            ASSERT_EQ(whole.min_rest, root(t).min_rest);
            ASSERT_EQ(whole.min_pos, root(t).min_pos);
            ASSERT_EQ(whole.count, root(t).count);
            ASSERT_EQ(whole.sum, root(t).sum);
        }
    }
}

}  // namespace
