// The walk by whole laps and range operations: a segment tree over the
// positions keeps how many are in play, the sum of their values and the
// smallest remaining count (range decrements lazy); a turn takes as many
// whole laps as its steps and the smallest remaining count allow, then the
// rest of the lap up to the k-th position in play. O(n log n) in all.
// Wrong on purpose: each turn's sum is kept in a double, exact only below
// 2^53, so turns of about 10^9 steps on values near 2^31 come out rounded.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <vector>

namespace {

// The remaining count of a position out of play: no number of decrements
// (at most the total of all counts, 2 * 10^14) brings it near 0.
constexpr int64_t out_of_play = int64_t{1} << 62;

struct Tree {
    int size = 1;
    std::vector<int64_t> in_play, sum, least, pending;

    Tree(const std::vector<int64_t>& count, const std::vector<int64_t>& value) {
        while (size < static_cast<int>(count.size())) size *= 2;
        in_play.assign(2 * size, 0);
        sum.assign(2 * size, 0);
        least.assign(2 * size, out_of_play);
        pending.assign(2 * size, 0);
        for (size_t i = 0; i < count.size(); ++i) {
            if (count[i] < 1) continue;
            in_play[size + i] = 1;
            sum[size + i] = value[i];
            least[size + i] = count[i];
        }
        for (int v = size - 1; v >= 1; --v) pull(v);
    }

    void pull(int v) {
        in_play[v] = in_play[2 * v] + in_play[2 * v + 1];
        sum[v] = sum[2 * v] + sum[2 * v + 1];
        least[v] = std::min(least[2 * v], least[2 * v + 1]) - pending[v];
    }

    // Remaining counts of [l, r) lowered by d (node v covers [lo, hi)).
    void lower(int l, int r, int64_t d, int v, int lo, int hi) {
        if (r <= lo || hi <= l) return;
        if (l <= lo && hi <= r) {
            pending[v] += d;
            least[v] -= d;
            return;
        }
        int mid = (lo + hi) / 2;
        lower(l, r, d, 2 * v, lo, mid);
        lower(l, r, d, 2 * v + 1, mid, hi);
        pull(v);
    }
    void lower(int l, int r, int64_t d) { lower(l, r, d, 1, 0, size); }

    // Takes every position whose remaining count reached 0 out of play.
    void remove_exhausted(int v = 1, int64_t above = 0) {
        if (least[v] - above > 0) return;
        if (v >= size) {
            in_play[v] = sum[v] = 0;
            least[v] = out_of_play;
            return;
        }
        remove_exhausted(2 * v, above + pending[v]);
        remove_exhausted(2 * v + 1, above + pending[v]);
        pull(v);
    }

    // Positions in play and their sum in [l, r).
    void totals(int l, int r, int64_t& count, int64_t& total, int v, int lo, int hi) const {
        if (r <= lo || hi <= l) return;
        if (l <= lo && hi <= r) {
            count += in_play[v];
            total += sum[v];
            return;
        }
        int mid = (lo + hi) / 2;
        totals(l, r, count, total, 2 * v, lo, mid);
        totals(l, r, count, total, 2 * v + 1, mid, hi);
    }

    // The position of the j-th position in play (1-based) from the left.
    int kth(int64_t j) const {
        int v = 1;
        while (v < size) {
            if (in_play[2 * v] >= j) {
                v = 2 * v;
            } else {
                j -= in_play[2 * v];
                v = 2 * v + 1;
            }
        }
        return v - size;
    }
};

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int n = 0;
    std::cin >> n;
    std::vector<int64_t> count(n), value(n);
    for (int i = 0; i < n; ++i) std::cin >> count[i] >> value[i];
    Tree tree(count, value);
    int cur = 0;
    for (int i = 0; i < n; ++i) {
        int64_t k = std::max<int64_t>(count[i], 0);
        double ans = 0;
        while (k > 0) {
            tree.remove_exhausted();
            const int64_t c = tree.in_play[1];
            if (c == 0) break;  // cannot happen: the counts cover every step
            if (k >= c) {  // whole laps from cur, nobody running out midway
                const int64_t laps = std::min(k / c, tree.least[1]);
                ans += static_cast<double>(laps) * static_cast<double>(tree.sum[1]);
                tree.lower(0, n, laps);
                k -= laps * c;
                continue;
            }
            int64_t before = 0, rest = 0, unused = 0, total = 0;
            tree.totals(0, cur, before, unused, 1, 0, tree.size);
            tree.totals(cur, n, rest, total, 1, 0, tree.size);
            if (rest <= k) {  // the rest of this lap, then on from 0
                ans += static_cast<double>(total);
                tree.lower(cur, n, 1);
                k -= rest;
                cur = 0;
                continue;
            }
            const int end = tree.kth(before + k) + 1;
            int64_t taken = 0;
            total = 0;
            tree.totals(cur, end, taken, total, 1, 0, tree.size);
            ans += static_cast<double>(total);
            tree.lower(cur, end, 1);
            cur = end % n;
            k = 0;
        }
        std::printf("%.0f ", ans);
    }
    std::printf("\n");
    return 0;
}
