// A plain quadratic search: from every start, points are added in order of
// position until the run's weight reaches K. Exact (64-bit totals), but
// O(n^2) when runs are long or none reaches K, so it must time out on the
// large tests.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <utility>
#include <vector>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int64_t n = 0, k_weight = 0;
    std::cin >> n >> k_weight;
    std::vector<std::pair<int64_t, int64_t>> points(static_cast<size_t>(n));
    for (auto& point : points) std::cin >> point.first;
    for (auto& point : points) std::cin >> point.second;
    std::sort(points.begin(), points.end());
    const int64_t no_run = 1000000000000000000;
    int64_t best = no_run;
    for (size_t start = 0; start < points.size(); ++start) {
        int64_t total = 0, widest = 0;
        for (size_t end = start; end < points.size() && widest < best; ++end) {
            if (end > start) widest = std::max(widest, points[end].first - points[end - 1].first);
            total += points[end].second;
            if (total >= k_weight) {
                best = std::min(best, widest);
                break;
            }
        }
    }
    std::cout << best << '\n';
    return 0;
}
