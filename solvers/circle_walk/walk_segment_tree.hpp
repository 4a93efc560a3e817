// The walk segment tree: over the positions of the circle it keeps, per
// range, how many positions are in play and the sum of their values, and the
// smallest remaining count with its position; range decrements are lazy.
// build is linear, every other operation O(log size), decrement_all O(1).
//
// A decrement that covers a whole cell is recorded in that cell (pending,
// min_rest) and is never passed down: a cell's min_rest is its leaves'
// smallest remaining count less the decrements its ancestors still hold,
// and always the least of its children's less its own pending. Readers add
// up what the path above holds where they need the true value.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace circle_walk {

// The remaining count of a removed leaf and of a leaf beyond the last
// position. The walk lowers such leaves once per lap it makes, and it makes
// at most (largest count) + 1 laps, so with counts up to 10^9 they stay at 1
// or more and the removal loops never pick them.
constexpr int32_t INF = 1100000000;

// 24 bytes rather than the 32 that the natural alignment of sum would give:
// the tree is tens of MB, touching fresh memory is costly and every walk
// down it waits on memory, so a quarter less of it pays. sum is aligned to
// 4 bytes only, at offset 4; it is read and written as a member, never
// through a pointer or reference.
struct node {
    int32_t count = 0;        // positions of the range still in play
    int64_t sum __attribute__((packed, aligned(4))) = 0;  // sum of their values
    int32_t min_rest = INF;   // smallest remaining count, decrements reaching this cell applied
    int32_t min_pos = -1;     // where min_rest is; -1 for an empty cell or a removed leaf
    int32_t pending = 0;      // decrements not yet passed to the children
};
static_assert(sizeof(node) == 24 && alignof(node) == 4);

// Hands out storage on 64-byte boundaries, so that where a step down the
// tree reads the two children 2v and 2v+1 (48 bytes), they take at most
// two cache lines, and one for half of all cells.
template <class T>
struct LineAlignedAllocator {
    using value_type = T;
    static constexpr std::align_val_t line{64};
    LineAlignedAllocator() = default;
    template <class U>
    LineAlignedAllocator(const LineAlignedAllocator<U>&) {}
    T* allocate(size_t count) { return static_cast<T*>(::operator new(count * sizeof(T), line)); }
    void deallocate(T* p, size_t) { ::operator delete(p, line); }
    bool operator==(const LineAlignedAllocator&) const = default;
};

// What a range holds: positions in play and the sum of their values.
struct SpanTotals {
    int32_t count = 0;
    int64_t sum = 0;
};

// One flat array of 2*size cells: cell 1 is the root over [0, size), the
// children of v are 2v and 2v+1, the leaf of position i is size + i.
class WalkSegmentTree {
public:
    // Position i gets count a[i] and value b[i]; a position with a count of
    // 0 or less starts as a leaf in play too and is taken out by the
    // caller's first removal loop. size is the smallest power of two >= n,
    // and at least 2 when n >= 2.
    void build(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
        int32_t n = static_cast<int32_t>(a.size());
        size_ = 1;
        if (n > 1) {
            size_ = 2;
            while (size_ < n) size_ *= 2;
        }
        cells_.assign(2 * static_cast<size_t>(size_), node{});
        for (int32_t i = 0; i < n; ++i) cells_[size_ + i] = node{1, b[i], a[i], i, 0};
        for (int32_t v = size_ - 1; v >= 1; --v) cells_[v] = combine(cells_[2 * v], cells_[2 * v + 1]);
    }

    int32_t size() const { return size_; }
    size_t cell_count() const { return cells_.size(); }
    // Levels above the leaves: size is a power of two.
    int32_t height() const { return __builtin_ctz(static_cast<uint32_t>(size_)); }
    // The whole circle: its smallest remaining count is exact, with the
    // smallest position among equals.
    const node& root() const { return cells_[1]; }

    // Asks for the cache lines of the path from the root to position p's
    // leaf, for an operation on it that is coming: the addresses follow from
    // p alone.
    void prefetch_path(int32_t p) const {
        const node* cells = cells_.data();
        for (int32_t v = size_ + p; v >= 1; v >>= 1) __builtin_prefetch(&cells[v], 1);
    }

    // Takes position p out of play; its leaf gets the sentinel INF back, and
    // the cells above it their counts, sums and minima again.
    //
    // The leaf stores INF plus the decrements its ancestors still hold: once
    // they reach it, it reads INF, as it would after passing the whole
    // path's decrements down first. That stays inside 32 bits: the
    // decrements that ever reach a leaf number at most the laps of the walk,
    // (largest count) + 1 <= 1000000001, and INF + 1000000001 < 2^31. The
    // path's addresses follow from p alone, so the loads of what the path
    // holds go out together and the walk up then waits on each level only
    // for the level below it.
    void remove_at(int32_t p) {
        node* cells = cells_.data();
        int32_t leaf = size_ + p;
        int32_t h = height();
        int32_t held_above = 0;
        for (int32_t i = 1; i <= h; ++i) held_above += cells[leaf >> i].pending;
        node& cell = cells[leaf];
        cell.count = 0;
        cell.sum = 0;
        cell.min_rest = INF + held_above;
        cell.min_pos = -1;
        // Each cell on the way up from its two children, the one on the path
        // carried in registers, its minimum as one key; min_rest less the
        // decrements the cell holds.
        int32_t count = 0;
        int64_t sum = 0;
        int64_t key = cell_key(cell);
        for (int32_t v = leaf; v > 1; v >>= 1) {
            const node& sibling = cells[v ^ 1];
            node& parent = cells[v >> 1];
            count += sibling.count;
            sum += sibling.sum;
            key = std::min(key, cell_key(sibling)) - held_key(parent);
            parent.count = count;
            parent.sum = sum;
            set_min(parent, key);
        }
    }

    // One unit off every remaining count of [l, r), removed leaves included.
    //
    // The range is covered by the cells inside it whose parents are not,
    // found bottom-up from the leaves l + size and r + size; their parents
    // all lie on the two boundary paths, the ancestors of leaf l + size and
    // of leaf r - 1 + size. The cells of the cover take the decrement, and
    // the cells on the paths get their minima again from the bottom up.
    void decrement(int32_t l, int32_t r) {
        l = std::max(l, 0);
        r = std::min(r, size_);
        if (l >= r) return;
        int32_t h = height();
        int32_t lo = l + size_, hi = r + size_;
        // Which side takes a cell at a level follows the bits of l and r,
        // which a branch would guess badly: every level lowers its two
        // candidate cells by 1 or by 0. a <= b - 1 throughout, so both
        // candidates are cells.
        for (int32_t a = lo, b = hi; a < b; a >>= 1, b >>= 1) {
            int32_t take_a = a & 1, take_b = b & 1;
            cells_[a].pending += take_a;
            cells_[a].min_rest -= take_a;
            cells_[b - 1].pending += take_b;
            cells_[b - 1].min_rest -= take_b;
            a += take_a;
            b -= take_b;
        }
        // Then every cell on the two boundary paths gets its minimum again
        // from its children, less the decrements it holds. For a cell that
        // does not stick out of the range this gives what it already holds,
        // so all of them are redone rather than picking those that do. Each
        // path's own cell is carried up as a key in a register; its sibling
        // is read from the array, which the level below has finished. Above
        // the point where the paths meet, both carry the same cell.
        int32_t a = lo, b = hi - 1;
        int64_t key_a = cell_key(cells_[a]), key_b = cell_key(cells_[b]);
        for (int32_t i = 1; i <= h; ++i) {
            int64_t sibling_a = cell_key(cells_[a ^ 1]), sibling_b = cell_key(cells_[b ^ 1]);
            a >>= 1;
            b >>= 1;
            key_a = std::min(key_a, sibling_a) - held_key(cells_[a]);
            key_b = std::min(key_b, sibling_b) - held_key(cells_[b]);
            set_min(cells_[a], key_a);
            set_min(cells_[b], key_b);
        }
    }

    // g units off every remaining count at once (g >= 1).
    void decrement_all(int32_t g) {
        cells_[1].pending += g;
        cells_[1].min_rest -= g;
    }

    // With at least k >= 1 positions in play in [l, r): k ends at 0 and res
    // one past the k-th of them counted from l. The caller sets res to -1.
    // With fewer, k stays positive and res is one past the last leaf
    // reached, or unchanged when none was. Only counts steer it, and counts
    // never depend on decrements.
    //
    // The cells of the cover (see decrement) are taken from left to right,
    // and the search stops before the next one once k is down to 0 or
    // below. Inside a cell of the cover a leaf is reached only when the cell
    // holds the k-th position: then the counts lead down to it. A leaf of
    // the cover counts itself and is reached either way.
    void find_kth(int32_t l, int32_t r, int32_t& k, int32_t& res) const {
        l = std::max(l, 0);
        r = std::min(r, size_);
        if (l >= r) return;
        bool first = true;
        // Returns false once the search is over.
        auto visit = [&](int32_t v) {
            if (!first && k <= 0) return false;
            first = false;
            while (v < size_) {
                // The descent waits on memory at every level: ask now for
                // all 16 cells four levels down, whichever of them it will
                // reach.
                if ((int64_t{v} << 4) < 2 * int64_t{size_}) {
                    const char* from = reinterpret_cast<const char*>(&cells_[v << 4]);
                    const char* last = from + 16 * sizeof(node) - 1;
                    for (const char* line = from; line < last; line += 64) __builtin_prefetch(line);
                    __builtin_prefetch(last);
                }
                int32_t left = cells_[2 * v].count;
                if (left >= k) {
                    v = 2 * v;
                    continue;
                }
                k -= left;
                int32_t right = cells_[2 * v + 1].count;
                if (right < k) {
                    k -= right;
                    return true;
                }
                v = 2 * v + 1;
            }
            k -= cells_[v].count;
            res = v - size_ + 1;
            return true;
        };
        // The right-hand cells of the cover come up in falling order: keep
        // them for after the left-hand ones.
        int32_t right_cells[32];
        int32_t rights = 0;
        int32_t lo = l + size_, hi = r + size_;
        for (; lo < hi; lo >>= 1, hi >>= 1) {
            if (lo & 1) {
                if (!visit(lo)) return;
                ++lo;
            }
            if (hi & 1) right_cells[rights++] = --hi;
        }
        while (rights > 0) {
            if (!visit(right_cells[--rights])) return;
        }
    }

    // Prefix totals: counts and sums of ranges that begin at position 0,
    // read off the path up from one leaf, since [0, x) is covered by the
    // left siblings of the cells on that path. Counts and sums never depend
    // on decrements, so nothing held above a cell matters, and every
    // address follows from x alone, so the loads do not wait on each other.
    // A range [l, r) is the difference of two such prefixes.

    // Positions in play in [0, x), 0 <= x <= size.
    int32_t count_before(int32_t x) const {
        if (x >= size_) return root().count;
        return count_before_from_level(x, 0);
    }

    // Positions in play in [0, x), 0 <= x < size, in two parts: the cells of
    // the lowest `levels` levels count those among the last x mod 2^levels
    // before x, the cells above them the rest.
    int32_t count_before_from_level(int32_t x, int32_t levels) const {
        return left_sibling_counts((x + size_) >> levels, 1);
    }

    int32_t count_before_below_level(int32_t x, int32_t levels) const {
        return left_sibling_counts(x + size_, (x + size_) >> levels);
    }

    // Positions in play in [0, x) and their values, 0 <= x; the whole tree
    // for x >= size. Masked as in left_sibling_counts.
    SpanTotals totals_before(int32_t x) const {
        if (x >= size_) return {root().count, root().sum};
        const node* cells = cells_.data();
        SpanTotals res;
        for (int32_t v = x + size_; v > 1; v >>= 1) {
            int32_t take = -(v & 1);
            res.count += cells[v ^ 1].count & take;
            res.sum += cells[v ^ 1].sum & int64_t{take};
        }
        return res;
    }

    // Positions in play in [l, r) and their values, 0 <= l <= r.
    SpanTotals totals_between(int32_t l, int32_t r) const {
        SpanTotals upto_r = totals_before(r), upto_l = totals_before(l);
        return {upto_r.count - upto_l.count, upto_r.sum - upto_l.sum};
    }

    // Positions in play in [l, size) and their values, 0 <= l: the whole
    // tree less the prefix before l.
    SpanTotals totals_from(int32_t l) const {
        SpanTotals before = totals_before(l);
        return {root().count - before.count, root().sum - before.sum};
    }

private:
    // The pair (min_rest, min_pos) as one number with the same order:
    // min_pos + 1 lies in [0, 2^31], below the unit of min_rest. One
    // comparison of two such keys compiles without a branch, where the
    // tree's minima would make a branch guess wrong about every other time.
    static int64_t min_key(int32_t min_rest, int32_t min_pos) {
        return static_cast<int64_t>(min_rest) * (int64_t{1} << 32) + (static_cast<int64_t>(min_pos) + 1);
    }

    // A cell's (min_rest, min_pos) as a key, and back.
    static int64_t cell_key(const node& cell) { return min_key(cell.min_rest, cell.min_pos); }

    static void set_min(node& cell, int64_t key) {
        cell.min_rest = static_cast<int32_t>(key >> 32);
        cell.min_pos = static_cast<int32_t>(key & 0xffffffff) - 1;
    }

    // The decrements a cell holds, as a key to subtract: it lowers min_rest
    // by them and leaves min_pos alone.
    static int64_t held_key(const node& cell) { return min_key(cell.pending, -1); }

    // Smaller (min_rest, min_pos) wins; L's pair on a tie, so among equal
    // minima the smallest position is kept (a removed leaf's -1 excepted).
    static node combine(const node& L, const node& R) {
        node res;
        res.count = L.count + R.count;
        res.sum = L.sum + R.sum;
        bool right = cell_key(R) < cell_key(L);
        res.min_rest = right ? R.min_rest : L.min_rest;
        res.min_pos = right ? R.min_pos : L.min_pos;
        res.pending = 0;
        return res;
    }

    // The counts of the left siblings of the path cells from cell `from` up
    // to, not including, its ancestor `until`. Siblings that do not take
    // part are masked out rather than branched around: which ones do
    // follows the bits of the cell index.
    int32_t left_sibling_counts(int32_t from, int32_t until) const {
        const node* cells = cells_.data();
        int32_t total = 0;
        for (int32_t v = from; v > until; v >>= 1) total += cells[v ^ 1].count & -(v & 1);
        return total;
    }

    int32_t size_ = 1;
    std::vector<node, LineAlignedAllocator<node>> cells_;
};

}  // namespace circle_walk
