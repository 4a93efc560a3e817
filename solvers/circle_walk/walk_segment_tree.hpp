// The walk segment tree: over the positions of the circle it keeps, per
// range, how many positions are in play and the sum of their values, and the
// smallest remaining count with its position; range decrements are lazy.
// build is linear, every other operation O(log size), decrement_all O(1).
//
// A decrement that covers a whole cell is recorded in that cell (pending,
// min_rest) and is never passed down by the operations here: a cell's
// min_rest is its leaves' smallest remaining count less the decrements its
// ancestors still hold, and always the least of its children's less its
// own pending. Readers add up what the path above holds where they need
// the true value; push, which passes a cell's decrements to its children,
// keeps all of this and changes nothing a reader can see.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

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
struct line_aligned_allocator {
    using value_type = T;
    static constexpr std::align_val_t line{64};
    line_aligned_allocator() = default;
    template <class U>
    line_aligned_allocator(const line_aligned_allocator<U>&) {}
    T* allocate(size_t count) { return static_cast<T*>(::operator new(count * sizeof(T), line)); }
    void deallocate(T* p, size_t) { ::operator delete(p, line); }
    bool operator==(const line_aligned_allocator&) const = default;
};

// One flat array of 2*size cells: cell 1 is the root over [0, size), the
// children of v are 2v and 2v+1, the leaf of position i is size + i.
struct walk_tree {
    int32_t size = 1;
    std::vector<node, line_aligned_allocator<node>> cells;
};

// The pair (min_rest, min_pos) as one number with the same order: min_pos
// + 1 lies in [0, 2^31], below the unit of min_rest. One comparison of two
// such keys compiles without a branch, where the tree's minima would make a
// branch guess wrong about every other time.
inline int64_t min_key(int32_t min_rest, int32_t min_pos) {
    return static_cast<int64_t>(min_rest) * (int64_t{1} << 32) + (static_cast<int64_t>(min_pos) + 1);
}

// A cell's (min_rest, min_pos) as a key, and back.
inline int64_t cell_key(const node& cell) { return min_key(cell.min_rest, cell.min_pos); }

inline void set_min(node& cell, int64_t key) {
    cell.min_rest = static_cast<int32_t>(key >> 32);
    cell.min_pos = static_cast<int32_t>(key & 0xffffffff) - 1;
}

// The decrements a cell holds, as a key to subtract: it lowers min_rest by
// them and leaves min_pos alone.
inline int64_t held_key(const node& cell) { return min_key(cell.pending, -1); }

// Smaller (min_rest, min_pos) wins; L's pair on a tie, so among equal
// minima the smallest position is kept (a removed leaf's -1 excepted).
inline node combine(const node& L, const node& R) {
    node res;
    res.count = L.count + R.count;
    res.sum = L.sum + R.sum;
    bool right = cell_key(R) < cell_key(L);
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

// Levels above the leaves: size is a power of two.
inline int32_t height(const walk_tree& t) { return __builtin_ctz(static_cast<uint32_t>(t.size)); }

}  // namespace walk_tree_detail

inline const node& root(const walk_tree& t) { return t.cells[1]; }

// Asks for the cache lines of the path from the root to position p's leaf,
// for an operation on it that is coming: the addresses follow from p alone.
inline void prefetch_path(const walk_tree& t, int32_t p) {
    const node* cells = t.cells.data();
    for (int32_t v = t.size + p; v >= 1; v >>= 1) __builtin_prefetch(&cells[v], 1);
}

// Takes position p out of play; its leaf gets the sentinel INF back, and
// the cells above it their counts, sums and minima again.
//
// Nothing is pushed. A cell's min_rest leaves out the decrements its
// ancestors still hold, so the leaf stores INF plus those: once they reach
// it, it reads INF, as it would after pushing the whole path first. That
// stays inside 32 bits: the decrements that ever reach a leaf number at
// most the laps of the walk, (largest count) + 1 <= 1000000001, and INF +
// 1000000001 < 2^31. The path's addresses follow from p alone, so the
// loads of what the path holds go out together and the walk up then waits
// on each level only for the level below it.
inline void remove_at(walk_tree& t, int32_t p) {
    node* cells = t.cells.data();
    int32_t leaf = t.size + p;
    int32_t h = walk_tree_detail::height(t);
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

// The range operations below work on the canonical cover of [l, r): the
// cells inside the range whose parents are not, found bottom-up from the
// leaves l + size and r + size. Their parents all lie on the two boundary
// paths, the ancestors of leaf l + size and of leaf r - 1 + size.

// Counts, sums and smallest remaining count of [l, r); the empty cell for an
// empty range. It writes nothing: instead of pushing the decrements still
// held above a cell of the cover, it subtracts them from that cell's
// min_rest, which gives the value the cell would hold after those pushes.
// count and sum never depend on decrements. As when the cover is collected
// from the root down, a range short of the whole tree also meets the empty
// cell, and among equal minima the pair (min_rest, min_pos) is the same.
inline node query(const walk_tree& t, int32_t l, int32_t r) {
    l = std::max(l, 0);
    r = std::min(r, t.size);
    if (l >= r) return node{};
    if (l == 0 && r == t.size) return root(t);
    int32_t h = walk_tree_detail::height(t);
    int32_t lo = l + t.size, hi = r + t.size;
    // above_*[j]: decrements held by the boundary cells above level j.
    int32_t above_lo[32], above_hi[32];
    above_lo[h] = above_hi[h] = 0;
    for (int32_t j = h - 1; j >= 0; --j) {
        above_lo[j] = above_lo[j + 1] + t.cells[lo >> (j + 1)].pending;
        above_hi[j] = above_hi[j + 1] + t.cells[(hi - 1) >> (j + 1)].pending;
    }
    node res;
    auto take = [&res](const node& cell, int32_t above) {
        res.count += cell.count;
        res.sum += cell.sum;
        int32_t rest = cell.min_rest - above;
        bool smaller = min_key(rest, cell.min_pos) < min_key(res.min_rest, res.min_pos);
        res.min_rest = smaller ? rest : res.min_rest;
        res.min_pos = smaller ? cell.min_pos : res.min_pos;
    };
    for (int32_t j = 0; lo < hi; ++j, lo >>= 1, hi >>= 1) {
        if (lo & 1) take(t.cells[lo++], above_lo[j]);
        if (hi & 1) take(t.cells[--hi], above_hi[j]);
    }
    return res;
}

// One unit off every remaining count of [l, r), removed leaves included:
// the cells of the cover take the decrement, and the cells above them get
// their minima again from the bottom up. Nothing is pushed: a cell's
// min_rest is always the least of its children's less the decrements it
// holds for them, whether those were pushed or not.
inline void decrement(walk_tree& t, int32_t l, int32_t r) {
    l = std::max(l, 0);
    r = std::min(r, t.size);
    if (l >= r) return;
    int32_t h = walk_tree_detail::height(t);
    int32_t lo = l + t.size, hi = r + t.size;
    // Which side takes a cell at a level follows the bits of l and r, which
    // a branch would guess badly: every level lowers its two candidate cells
    // by 1 or by 0. a <= b - 1 throughout, so both candidates are cells.
    for (int32_t a = lo, b = hi; a < b; a >>= 1, b >>= 1) {
        int32_t take_a = a & 1, take_b = b & 1;
        t.cells[a].pending += take_a;
        t.cells[a].min_rest -= take_a;
        t.cells[b - 1].pending += take_b;
        t.cells[b - 1].min_rest -= take_b;
        a += take_a;
        b -= take_b;
    }
    // Then every cell on the two boundary paths gets its minimum again from
    // its children, less the decrements it holds. For a cell that does not
    // stick out of the range this gives what it already holds, so all of
    // them are redone rather than picking those that do. Each path's own
    // cell is carried up as a key in a register; its sibling is read from
    // the array, which the level below has finished. Above the point where
    // the paths meet, both carry the same cell.
    int32_t a = lo, b = hi - 1;
    int64_t key_a = cell_key(t.cells[a]), key_b = cell_key(t.cells[b]);
    for (int32_t i = 1; i <= h; ++i) {
        int64_t sibling_a = cell_key(t.cells[a ^ 1]), sibling_b = cell_key(t.cells[b ^ 1]);
        a >>= 1;
        b >>= 1;
        key_a = std::min(key_a, sibling_a) - held_key(t.cells[a]);
        key_b = std::min(key_b, sibling_b) - held_key(t.cells[b]);
        set_min(t.cells[a], key_a);
        set_min(t.cells[b], key_b);
    }
}

// g units off every remaining count at once (g >= 1).
inline void decrement_all(walk_tree& t, int32_t g) {
    t.cells[1].pending += g;
    t.cells[1].min_rest -= g;
}

// With at least k >= 1 positions in play in [l, r): k ends at 0 and res one
// past the k-th of them counted from l. The caller sets res to -1. With
// fewer, k stays positive and res is one past the last leaf reached, or
// unchanged when none was. Only counts steer it, and counts never depend
// on decrements, so it pushes nothing.
//
// The cells of the cover are taken from left to right, and the search stops
// before the next one once k is down to 0 or below. Inside a cell of the
// cover a leaf is reached only when the cell holds the k-th position: then
// the counts lead down to it. A leaf of the cover counts itself and is
// reached either way.
inline void find_kth(const walk_tree& t, int32_t l, int32_t r, int32_t& k, int32_t& res) {
    l = std::max(l, 0);
    r = std::min(r, t.size);
    if (l >= r) return;
    bool first = true;
    // Returns false once the search is over.
    auto visit = [&](int32_t v) {
        if (!first && k <= 0) return false;
        first = false;
        while (v < t.size) {
            // The descent waits on memory at every level: ask now for all
            // 16 cells four levels down, whichever of them it will reach.
            if ((int64_t{v} << 4) < 2 * int64_t{t.size}) {
                const char* from = reinterpret_cast<const char*>(&t.cells[v << 4]);
                const char* last = from + 16 * sizeof(node) - 1;
                for (const char* line = from; line < last; line += 64) __builtin_prefetch(line);
                __builtin_prefetch(last);
            }
            int32_t left = t.cells[2 * v].count;
            if (left >= k) {
                v = 2 * v;
                continue;
            }
            k -= left;
            int32_t right = t.cells[2 * v + 1].count;
            if (right < k) {
                k -= right;
                return true;
            }
            v = 2 * v + 1;
        }
        k -= t.cells[v].count;
        res = v - t.size + 1;
        return true;
    };
    // The right-hand cells of the cover come up in falling order: keep them
    // for after the left-hand ones.
    int32_t right_cells[32];
    int32_t rights = 0;
    int32_t lo = l + t.size, hi = r + t.size;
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
