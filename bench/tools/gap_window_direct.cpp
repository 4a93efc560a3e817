// gap_window_direct: the gap window built straight from its description,
// the yardstick for gap_window: sort, prefix sums, a recursive range-maximum
// tree over the gaps, and per start a binary search that asks the tree at
// every step. O(n log^2 n); same output as gap_window on valid input. It
// checks nothing.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <utility>
#include <vector>

namespace {

constexpr int64_t EMPTY = -1000000000000000000;
constexpr int64_t NO_RUN = 1000000000000000000;

std::vector<int64_t> tree;

void build(const std::vector<int64_t>& d, int64_t v, int64_t l, int64_t r) {
    if (l == r) {
        tree[v] = d[l];
        return;
    }
    int64_t m = (l + r) / 2;
    build(d, 2 * v + 1, l, m);
    build(d, 2 * v + 2, m + 1, r);
    tree[v] = std::max(tree[2 * v + 1], tree[2 * v + 2]);
}

int64_t maximum(int64_t ql, int64_t qr, int64_t v, int64_t l, int64_t r) {
    if (qr < l || r < ql) return EMPTY;
    if (ql <= l && r <= qr) return tree[v];
    int64_t m = (l + r) / 2;
    return std::max(maximum(ql, qr, 2 * v + 1, l, m), maximum(ql, qr, 2 * v + 2, m + 1, r));
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int64_t n = 0, k_weight = 0;
    std::cin >> n >> k_weight;
    std::vector<std::pair<int64_t, int64_t>> points(n);
    for (auto& p : points) std::cin >> p.first;
    for (auto& p : points) std::cin >> p.second;
    std::sort(points.begin(), points.end());
    std::vector<int64_t> prefix(n + 1, 0);
    for (int64_t k = 0; k < n; ++k) {
        prefix[k + 1] = prefix[k] + points[k].second;
        if (points[k].second >= k_weight) {
            std::cout << 0;
            return 0;
        }
    }
    if (n <= 1) {
        std::cout << NO_RUN;
        return 0;
    }
    std::vector<int64_t> d(n - 1);
    for (int64_t k = 0; k + 1 < n; ++k) d[k] = points[k + 1].first - points[k].first;
    tree.assign(4 * (n - 1), EMPTY);
    build(d, 0, 0, n - 2);
    int64_t ans = NO_RUN;
    for (int64_t i = 0; i + 1 < n; ++i) {
        int64_t lo = i, hi = n;
        bool found = false;
        while (hi - lo > 1) {
            int64_t mid = (lo + hi) / 2;
            int64_t mx = maximum(i, mid - 1, 0, 0, n - 2);
            if (prefix[mid + 1] - prefix[i] < k_weight) {
                lo = mid;
            } else {
                ans = std::min(ans, mx);
                found = true;
                hi = mid;
            }
        }
        if (found) ans = std::min(ans, maximum(i, hi - 1, 0, 0, n - 2));
    }
    std::cout << ans;
    return 0;
}
