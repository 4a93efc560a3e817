// The gap-window answer by a plain quadratic search, the independent side of
// the cross-check and the fuzz harness: for each start in position order,
// extend the run until its weight reaches K and take the largest gap met.
// 0 when one point reaches K, 10^18 when no run does. O(n^2).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gap_window::testing {

inline std::string quadratic_answer(int64_t k_weight, std::vector<std::pair<int64_t, int64_t>> points) {
    for (auto [position, weight] : points) {
        if (weight >= k_weight) return "0";
    }
    std::sort(points.begin(), points.end());
    int64_t best = 1000000000000000000;
    for (size_t i = 0; i < points.size(); ++i) {
        int64_t weight = points[i].second, widest = 0;
        for (size_t j = i + 1; j < points.size(); ++j) {
            widest = std::max(widest, points[j].first - points[j - 1].first);
            weight += points[j].second;
            if (weight >= k_weight) {
                best = std::min(best, widest);
                break;
            }
        }
    }
    return std::to_string(best);
}

}  // namespace gap_window::testing
