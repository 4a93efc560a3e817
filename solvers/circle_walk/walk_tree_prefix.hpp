// Counts and sums of ranges that begin at position 0, read off the path up
// from one leaf: [0, x) is covered by the left siblings of the cells on
// that path. Counts and sums never depend on decrements, so nothing held
// above a cell matters, and every address follows from x alone, so the
// loads do not wait on each other. A range [l, r) is the difference of two
// such prefixes.
#pragma once

#include <cstdint>

#include "walk_segment_tree.hpp"

// The counts of the left siblings of the path cells from cell `from` up to,
// not including, its ancestor `until`. Siblings that do not take part are
// masked out rather than branched around: which ones do follows the bits
// of the cell index.
inline int32_t left_sibling_counts(const walk_tree& t, int32_t from, int32_t until) {
    const node* cells = t.cells.data();
    int32_t total = 0;
    for (int32_t v = from; v > until; v >>= 1) total += cells[v ^ 1].count & -(v & 1);
    return total;
}

// Positions in play in [0, x), 0 <= x < size, in two parts: the cells of
// the lowest `levels` levels count those among the last x mod 2^levels
// before x, the cells above them the rest.
inline int32_t count_before_from_level(const walk_tree& t, int32_t x, int32_t levels) {
    return left_sibling_counts(t, (x + t.size) >> levels, 1);
}

inline int32_t count_before_below_level(const walk_tree& t, int32_t x, int32_t levels) {
    return left_sibling_counts(t, x + t.size, (x + t.size) >> levels);
}

// Positions in play in [0, x), 0 <= x <= size.
inline int32_t count_before(const walk_tree& t, int32_t x) {
    if (x >= t.size) return root(t).count;
    return count_before_from_level(t, x, 0);
}

struct span_totals {
    int32_t count = 0;  // positions in play
    int64_t sum = 0;    // sum of their values
};

// Positions in play in [0, x) and their values, 0 <= x; the whole tree for
// x >= size. Masked as in left_sibling_counts.
inline span_totals totals_before(const walk_tree& t, int32_t x) {
    if (x >= t.size) return {root(t).count, root(t).sum};
    const node* cells = t.cells.data();
    span_totals res;
    for (int32_t v = x + t.size; v > 1; v >>= 1) {
        int32_t take = -(v & 1);
        res.count += cells[v ^ 1].count & take;
        res.sum += cells[v ^ 1].sum & int64_t{take};
    }
    return res;
}

// Positions in play in [l, r) and their values, 0 <= l <= r.
inline span_totals totals_between(const walk_tree& t, int32_t l, int32_t r) {
    span_totals upto_r = totals_before(t, r), upto_l = totals_before(t, l);
    return {upto_r.count - upto_l.count, upto_r.sum - upto_l.sum};
}

// Positions in play in [l, size) and their values, 0 <= l: the whole tree
// less the prefix before l.
inline span_totals totals_from(const walk_tree& t, int32_t l) {
    span_totals before = totals_before(t, l);
    return {root(t).count - before.count, root(t).sum - before.sum};
}
