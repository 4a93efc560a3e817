// circle_walk and circle_walk_bsearch, each behind one call (its main, and
// the fuzzing harnesses). The circle walk: every turn i makes a_i steps from
// the walk pointer and collects the values it steps on. Whole laps are taken in bulk from the
// tree's root, the rest of the lap and the partial lap by range operations,
// so a run costs O(n log n) tree operations plus the end searches.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <vector>

#include "solvers/circle_walk/circle_walk_reader.hpp"
#include "solvers/circle_walk/walk_segment_tree.hpp"
#include "solvers/common/input_refusal.hpp"

namespace circle_walk {

// The largest count the tree's sentinel leaves are sized for (see INF).
constexpr int32_t MAX_WALK_COUNT = 1000000000;
// Above this the tree's size and cell indices leave 32 bits.
constexpr int32_t MAX_WALK_POSITIONS = 1 << 30;

// Positions whose remaining count reached 0 (or never was positive) go out
// of play; the smallest one first, as the root names it.
inline void remove_exhausted(WalkSegmentTree& t) {
    while (t.root().min_rest < 1) t.remove_at(t.root().min_pos);
}

// The end searches: the smallest e in (cur, n] with exactly k positions in
// play in [cur, e), where [cur, n) holds more than k of them.
struct KthDescentEnd {
    static int32_t find(WalkSegmentTree& t, int32_t cur, int32_t n, int32_t k) {
        int32_t e = -1;
        int32_t left = k;
        t.find_kth(cur, n, left, e);
        return e;
    }
};

// Each step asks whether [cur, mid) holds k positions in play. Its count is
// the in-play positions before mid less those before cur (the same for the
// whole search). The count before mid is taken from the upper levels first:
// they leave out only the positions among the last mid mod 64 before mid,
// so they settle the question unless k lies within that many of the count.
// Only then are the lowest levels read, whose cache lines a search far
// from its end would otherwise wait for at every step.
struct BinarySearchEnd {
    static constexpr int32_t LOW_LEVELS = 6;

    static bool holds_k(const WalkSegmentTree& t, int32_t before_cur, int32_t mid, int32_t k) {
        int32_t low_levels = std::min(LOW_LEVELS, t.height());
        int32_t upper = t.count_before_from_level(mid, low_levels) - before_cur;
        if (k <= upper) return true;
        if (k > upper + (mid & ((1 << low_levels) - 1))) return false;
        return k <= upper + t.count_before_below_level(mid, low_levels);
    }

    static int32_t find(WalkSegmentTree& t, int32_t cur, int32_t n, int32_t k) {
        int32_t lo = cur, hi = n;
        int32_t before_cur = t.count_before(cur);
        while (lo + 1 != hi) {
            int32_t mid = (lo + hi) / 2;
            if (holds_k(t, before_cur, mid, k)) {
                hi = mid;
            } else {
                lo = mid;
            }
        }
        return hi;
    }
};

// One turn of a_i = k steps from cur; returns the sum it collects.
template <class EndSearch>
int64_t walk_turn(WalkSegmentTree& t, int32_t n, int32_t& cur, int32_t k) {
    int64_t ans = 0;
    // Whole laps: a lap visits every position in play once and ends where it
    // began; g never exceeds the smallest remaining count.
    if (k != 0) {
        while (true) {
            remove_exhausted(t);
            int32_t c = t.root().count;
            if (c > k) break;
            int32_t g = std::min(k / c, t.root().min_rest);
            ans += static_cast<int64_t>(g) * t.root().sum;
            t.decrement_all(g);
            k -= g * c;
            if (k == 0) break;
        }
    }
    remove_exhausted(t);
    // The rest of the current lap, when the steps reach that far. No
    // position from n on is ever in play, so [cur, n) holds what
    // [cur, size) holds.
    SpanTotals q = t.totals_from(cur);
    if (q.count <= k) {
        t.decrement(cur, n);
        k -= q.count;
        ans += q.sum;
        cur = 0;
    }
    if (k >= 1) {
        remove_exhausted(t);
        int32_t e = EndSearch::find(t, cur, n, k);
        if (cur > 0 || e < t.size()) {
            ans += t.totals_between(cur, e).sum;
            t.decrement(cur, e);
        } else {
            ans += t.root().sum;
            t.decrement_all(1);
        }
        cur = e % n;
    }
    // The next removal takes the root's min_pos, which is known now and
    // rarely changes before then: its path can be on its way meanwhile.
    if (t.root().min_pos >= 0) t.prefetch_path(t.root().min_pos);
    return ans;
}

// Reads the test, walks every turn and writes one answer per turn, each
// followed by a space, then a line feed. Input outside what the tree can
// hold is refused with a message and status 1 before anything is written.
template <class EndSearch>
int walk_every_turn(const char* program) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    IntegerReader in(std::cin);
    int32_t n = read_walk_count(in, program);
    if (n < 0) solver_common::refuse_input(program, "the number of positions n must not be negative");
    if (n > MAX_WALK_POSITIONS) solver_common::refuse_input(program, "the number of positions n is above 1073741824");
    WalkPairs<int32_t> p = read_walk_pairs<int32_t>(in, n, program);
    if (std::any_of(p.a.begin(), p.a.end(), [](int32_t a) { return a > MAX_WALK_COUNT; })) {
        solver_common::refuse_input(program, "a count is above 1000000000");
    }
    WalkSegmentTree t;
    t.build(p.a, p.b);
    int32_t cur = 0;
    // The answers go out in blocks of text rather than one formatted
    // insertion each.
    std::vector<char> block(1 << 16);
    size_t used = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (block.size() - used < 24) {
            std::cout.write(block.data(), static_cast<std::streamsize>(used));
            used = 0;
        }
        int64_t ans = walk_turn<EndSearch>(t, n, cur, p.a[i]);
        used = static_cast<size_t>(std::to_chars(block.data() + used, block.data() + block.size(), ans).ptr - block.data());
        block[used++] = ' ';
    }
    block[used++] = '\n';
    std::cout.write(block.data(), static_cast<std::streamsize>(used));
    return 0;
}

// circle_walk: the partial lap's end found by one descent of the tree
// (find_kth); O(n log n) time, 2*size tree cells.
inline int run_circle_walk() { return walk_every_turn<KthDescentEnd>("circle_walk"); }

// circle_walk_bsearch: the partial lap's end found by binary search over
// counting queries; O(n log^2 n) time, the same output.
inline int run_circle_walk_bsearch() { return walk_every_turn<BinarySearchEnd>("circle_walk_bsearch"); }

}  // namespace circle_walk
