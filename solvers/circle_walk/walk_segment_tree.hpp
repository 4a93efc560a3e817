// The walk segment tree: over the positions of the circle it keeps, per
// range, how many positions are in play and the sum of their values, and the
// smallest remaining count with its position; range decrements are lazy.
// build is linear, every other operation O(log size), decrement_all O(1).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The remaining count of a removed leaf and of a leaf beyond the last
// position. The walk lowers such leaves once per lap it makes, and it makes
// at most (largest count) + 1 laps, so with counts up to 10^9 they stay at 1
// or more and the removal loops never pick them.
constexpr int32_t INF = 1100000000;

struct node {
    int32_t count = 0;        // positions of the range still in play
    int64_t sum = 0;          // sum of their values
    int32_t min_rest = INF;   // smallest remaining count, decrements reaching this cell applied
    int32_t min_pos = -1;     // where min_rest is; -1 for an empty cell or a removed leaf
    int32_t pending = 0;      // decrements not yet passed to the children
};

// One flat array of 2*size cells: cell 1 is the root over [0, size), the
// children of v are 2v and 2v+1, the leaf of position i is size + i.
struct walk_tree {
    int32_t size = 1;
    std::vector<node> cells;
};

// Smaller (min_rest, min_pos) wins; L's pair on a tie, so among equal
// minima the smallest position is kept (a removed leaf's -1 excepted).
inline node combine(const node& L, const node& R) {
    node res;
    res.count = L.count + R.count;
    res.sum = L.sum + R.sum;
    bool right = std::pair(R.min_rest, R.min_pos) < std::pair(L.min_rest, L.min_pos);
    res.min_rest = right ? R.min_rest : L.min_rest;
    res.min_pos = right ? R.min_pos : L.min_pos;
    res.pending = 0;
    return res;
}

inline void push(walk_tree& t, int32_t v) {
    for (int32_t c : {2 * v, 2 * v + 1}) {
        t.cells[c].pending += t.cells[v].pending;
        t.cells[c].min_rest -= t.cells[v].pending;
    }
    t.cells[v].pending = 0;
}

// Position i gets count a[i] and value b[i]; a position with a count of 0
// or less starts as a leaf in play too and is taken out by the caller's
// first removal loop.
inline void build(walk_tree& t, const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    int32_t n = static_cast<int32_t>(a.size());
    t.size = 1;
    if (n > 1) {
        t.size = 2;
        while (t.size < n) t.size *= 2;
    }
    t.cells.assign(2 * static_cast<size_t>(t.size), node{});
    for (int32_t i = 0; i < n; ++i) t.cells[t.size + i] = node{1, b[i], a[i], i, 0};
    for (int32_t v = t.size - 1; v >= 1; --v) t.cells[v] = combine(t.cells[2 * v], t.cells[2 * v + 1]);
}

namespace walk_tree_detail {

inline void remove_at(walk_tree& t, int32_t v, int32_t tl, int32_t tr, int32_t p) {
    if (tr == tl + 1) {
        node& leaf = t.cells[v];
        leaf.count = 0;
        leaf.sum = 0;
        leaf.min_rest = INF;
        leaf.min_pos = -1;
        return;
    }
    push(t, v);
    int32_t tm = (tl + tr) / 2;
    if (p < tm) {
        remove_at(t, 2 * v, tl, tm, p);
    } else {
        remove_at(t, 2 * v + 1, tm, tr, p);
    }
    t.cells[v] = combine(t.cells[2 * v], t.cells[2 * v + 1]);
}

inline node query(walk_tree& t, int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r) {
    if (tr <= l || r <= tl) return node{};
    if (l <= tl && tr <= r) return t.cells[v];
    push(t, v);
    int32_t tm = (tl + tr) / 2;
    return combine(query(t, 2 * v, tl, tm, l, r), query(t, 2 * v + 1, tm, tr, l, r));
}

inline void decrement(walk_tree& t, int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r) {
    if (tr <= l || r <= tl) return;
    if (l <= tl && tr <= r) {
        t.cells[v].pending += 1;
        t.cells[v].min_rest -= 1;
        return;
    }
    push(t, v);
    int32_t tm = (tl + tr) / 2;
    decrement(t, 2 * v, tl, tm, l, r);
    decrement(t, 2 * v + 1, tm, tr, l, r);
    t.cells[v] = combine(t.cells[2 * v], t.cells[2 * v + 1]);
}

inline void find_kth(walk_tree& t, int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r,
                     int32_t& k, int32_t& res) {
    if (tr <= l || r <= tl) return;
    if (tr == tl + 1) {
        k -= t.cells[v].count;
        res = tr;
        return;
    }
    push(t, v);
    int32_t tm = (tl + tr) / 2;
    if (l <= tl && tr <= r) {
        // Inside the range only the counts steer: one path down.
        int32_t left = t.cells[2 * v].count;
        if (left >= k) {
            find_kth(t, 2 * v, tl, tm, l, r, k, res);
            return;
        }
        k -= left;
        int32_t right = t.cells[2 * v + 1].count;
        if (right < k) {
            k -= right;
            return;
        }
        find_kth(t, 2 * v + 1, tm, tr, l, r, k, res);
        return;
    }
    find_kth(t, 2 * v, tl, tm, l, r, k, res);
    if (k <= 0) return;
    find_kth(t, 2 * v + 1, tm, tr, l, r, k, res);
}

}  // namespace walk_tree_detail

inline const node& root(const walk_tree& t) { return t.cells[1]; }

// Takes position p out of play; its leaf gets the sentinel INF back.
inline void remove_at(walk_tree& t, int32_t p) { walk_tree_detail::remove_at(t, 1, 0, t.size, p); }

// Counts and sums of [l, r); empty for an empty range.
inline node query(walk_tree& t, int32_t l, int32_t r) {
    return walk_tree_detail::query(t, 1, 0, t.size, l, r);
}

// One unit off every remaining count of [l, r), removed leaves included.
inline void decrement(walk_tree& t, int32_t l, int32_t r) {
    walk_tree_detail::decrement(t, 1, 0, t.size, l, r);
}

// g units off every remaining count at once (g >= 1).
inline void decrement_all(walk_tree& t, int32_t g) {
    t.cells[1].pending += g;
    t.cells[1].min_rest -= g;
}

// With at least k >= 1 positions in play in [l, r): k ends at 0 and res one
// past the k-th of them counted from l. The caller sets res to -1.
inline void find_kth(walk_tree& t, int32_t l, int32_t r, int32_t& k, int32_t& res) {
    walk_tree_detail::find_kth(t, 1, 0, t.size, l, r, k, res);
}
