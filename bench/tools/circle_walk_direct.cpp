// circle_walk_direct [bsearch]: the circle walk built straight from its
// description, the yardstick for circle_walk (and, given "bsearch", for
// circle_walk_bsearch): a lazy segment tree of plain cells in a std::vector,
// recursive operations that push decrements down on the way, stream
// extraction for the input. Same output as the programs on valid input;
// O(n log n), O(n log^2 n) with bsearch. It checks nothing.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Walks a circle n times: walk i takes a[i] steps, each landing on the next position still in
// play, adding its value b and spending one of the a uses that position began with. LazyTree
// holds, over the positions, how many are in play, the sum of their values and the fewest uses
// left. For each walk main takes whole rounds, then the stretch to the end of the array if the
// walk covers it, then a part from cur, which carries over to the next walk. A spent position
// still counts until remove_exhausted takes it out, so that must run before counts and sums are
// relied on.
constexpr int32_t INF = 1100000000;

// Here min_rest already includes the cell's own pending, which is only what the children have not
// yet been told. The count and sum never depend on pending.
struct Cell {
    int32_t count = 0;
    int64_t sum = 0;
    int32_t min_rest = INF;
    int32_t min_pos = -1;
    int32_t pending = 0;
};

// The result has pending 0, so a cell may be overwritten with it only after push has handed its
// decrements down.
Cell combine(const Cell& l, const Cell& r) {
    Cell res;
    res.count = l.count + r.count;
    res.sum = l.sum + r.sum;
    bool right = r.min_rest < l.min_rest || (r.min_rest == l.min_rest && r.min_pos < l.min_pos);
    res.min_rest = right ? r.min_rest : l.min_rest;
    res.min_pos = right ? r.min_pos : l.min_pos;
    return res;
}

class LazyTree {
public:
    LazyTree(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
        int32_t n = static_cast<int32_t>(a.size());
        if (n > 1) {
            size = 2;
            while (size < n) size *= 2;
        }
        // The leaves start at index size, a power of two not below n. Those past n keep the
        // default cell, which adds nothing to count or sum.
        cells.assign(2 * static_cast<size_t>(size), Cell{});
        for (int32_t i = 0; i < n; ++i) cells[size + i] = Cell{1, b[i], a[i], i, 0};
        for (int32_t v = size - 1; v >= 1; --v) cells[v] = combine(cells[2 * v], cells[2 * v + 1]);
    }

    const Cell& root() const { return cells[1]; }
    void remove_at(int32_t p) { remove_at(1, 0, size, p); }
    Cell query(int32_t l, int32_t r) { return query(1, 0, size, l, r); }
    void decrement(int32_t l, int32_t r) { decrement(1, 0, size, l, r); }
    void decrement_all(int32_t g) {
        cells[1].pending += g;
        cells[1].min_rest -= g;
    }
    void find_kth(int32_t l, int32_t r, int32_t& k, int32_t& res) { find_kth(1, 0, size, l, r, k, res); }

    int32_t size = 1;

private:
    void push(int32_t v) {
        // Needs a node with children. The callers return at leaves first, since a range one
        // position wide lies either wholly inside or wholly outside the queried one.
        for (int32_t c : {2 * v, 2 * v + 1}) {
            cells[c].pending += cells[v].pending;
            cells[c].min_rest -= cells[v].pending;
        }
        cells[v].pending = 0;
    }

    void remove_at(int32_t v, int32_t tl, int32_t tr, int32_t p) {
        if (tr - tl == 1) {
            cells[v].count = 0;
            cells[v].sum = 0;
            // A removed leaf goes on losing rounds with its neighbours, so INF must exceed the
            // largest count: from counts up to 10^9 about 10^8 is left, and the leaf is not taken
            // for a spent one.
            cells[v].min_rest = INF;
            cells[v].min_pos = -1;
            return;
        }
        push(v);
        int32_t tm = (tl + tr) / 2;
        if (p < tm) {
            remove_at(2 * v, tl, tm, p);
        } else {
            remove_at(2 * v + 1, tm, tr, p);
        }
        cells[v] = combine(cells[2 * v], cells[2 * v + 1]);
    }

    Cell query(int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r) {
        if (tr <= l || r <= tl) return Cell{};
        if (l <= tl && tr <= r) return cells[v];
        push(v);
        int32_t tm = (tl + tr) / 2;
        return combine(query(2 * v, tl, tm, l, r), query(2 * v + 1, tm, tr, l, r));
    }

    void decrement(int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r) {
        if (tr <= l || r <= tl) return;
        if (l <= tl && tr <= r) {
            cells[v].pending += 1;
            cells[v].min_rest -= 1;
            return;
        }
        push(v);
        int32_t tm = (tl + tr) / 2;
        decrement(2 * v, tl, tm, l, r);
        decrement(2 * v + 1, tm, tr, l, r);
        cells[v] = combine(cells[2 * v], cells[2 * v + 1]);
    }

    // Sets res to one past the k-th live position of [l, r), using up k on the way; k at or below
    // 0 means found. A leaf reached earlier also writes res, but a later one overwrites it. With
    // live flags 1, 0, 1 and k = 2 from 0, res ends as 3.
    void find_kth(int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r, int32_t& k, int32_t& res) {
        if (tr <= l || r <= tl) return;
        if (tr == tl + 1) {
            k -= cells[v].count;
            res = tr;
            return;
        }
        push(v);
        int32_t tm = (tl + tr) / 2;
        if (l <= tl && tr <= r) {
            if (cells[2 * v].count >= k) {
                find_kth(2 * v, tl, tm, l, r, k, res);
                return;
            }
            k -= cells[2 * v].count;
            if (cells[2 * v + 1].count < k) {
                k -= cells[2 * v + 1].count;
                return;
            }
            find_kth(2 * v + 1, tm, tr, l, r, k, res);
            return;
        }
        find_kth(2 * v, tl, tm, l, r, k, res);
        if (k <= 0) return;
        find_kth(2 * v + 1, tm, tr, l, r, k, res);
    }

    std::vector<Cell> cells;
};

void remove_exhausted(LazyTree& t) {
    while (t.root().min_rest < 1) t.remove_at(t.root().min_pos);
}

}  // namespace

int main(int argc, char** argv) {
    const bool bsearch = argc > 1 && std::string(argv[1]) == "bsearch";
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int32_t n = 0;
    std::cin >> n;
    std::vector<int32_t> a(n), b(n);
    for (int32_t i = 0; i < n; ++i) std::cin >> a[i] >> b[i];
    LazyTree t(a, b);
    int32_t cur = 0;
    for (int32_t i = 0; i < n; ++i) {
        int32_t k = a[i];
        int64_t ans = 0;
        if (k != 0) {
            while (true) {
                remove_exhausted(t);
                int32_t c = t.root().count;
                if (c > k) break;
                // The total of all walks equals the total of the counts, so c is above 0 while k
                // is. For k = 7 and uses left 1, 5, 5: g = 1 leaves k = 4, one position goes, then
                // g = 2 leaves k = 0.
                int32_t g = std::min(k / c, t.root().min_rest);
                ans += static_cast<int64_t>(g) * t.root().sum;
                t.decrement_all(g);
                k -= g * c;
                if (k == 0) break;
            }
        }
        remove_exhausted(t);
        Cell q = t.query(cur, n);
        // More than k positions were live on the whole circle, so after this wrap the remaining k
        // steps still end before n.
        if (q.count <= k) {
            t.decrement(cur, n);
            k -= q.count;
            ans += q.sum;
            cur = 0;
        }
        if (k >= 1) {
            remove_exhausted(t);
            int32_t e = -1;
            if (bsearch) {
                // Keeps fewer than k live positions in [cur, lo) and at least k in [cur, hi), so
                // hi ends just past the k-th one, as in find_kth.
                int32_t lo = cur, hi = n;
                while (lo + 1 != hi) {
                    int32_t mid = (lo + hi) / 2;
                    if (k <= t.query(cur, mid).count) {
                        hi = mid;
                    } else {
                        lo = mid;
                    }
                }
                e = hi;
            } else {
                int32_t left = k;
                t.find_kth(cur, n, left, e);
            }
            if (cur > 0 || e < t.size) {
                ans += t.query(cur, e).sum;
                t.decrement(cur, e);
            } else {
                ans += t.root().sum;
                t.decrement_all(1);
            }
            // An end at n means the next walk starts at 0.
            cur = e % n;
        }
        std::cout << ans << ' ';
    }
    std::cout << '\n';
    return 0;
}
