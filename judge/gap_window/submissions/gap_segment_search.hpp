// Binary search on the largest gap D: a run with gaps <= D lies inside one
// of the segments that gaps above D cut, so D works when some segment's
// weight reaches K. The segment totals are kept in the type Total, which
// is where the kit's submissions of this method go wrong: an exact one
// (int64_t) is right, a 32-bit one wraps, a double rounds past 2^53.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <utility>
#include <vector>

namespace gap_search {

using Points = std::vector<std::pair<int64_t, int64_t>>;  // (position, weight), sorted

template <class Total>
bool reaches(const Points& points, int64_t gap, int64_t k_weight) {
    Total total = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0 && points[i].first - points[i - 1].first > gap) total = 0;
        total += static_cast<Total>(points[i].second);
        if (static_cast<int64_t>(total) >= k_weight) return true;
    }
    return false;
}

// Reads a test and writes the answer, with segment totals in Total.
template <class Total>
int answer() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int64_t n = 0, k_weight = 0;
    std::cin >> n >> k_weight;
    Points points(static_cast<size_t>(n));
    for (auto& point : points) std::cin >> point.first;
    for (auto& point : points) std::cin >> point.second;
    std::sort(points.begin(), points.end());
    std::vector<int64_t> gaps{0};
    for (size_t i = 1; i < points.size(); ++i) gaps.push_back(points[i].first - points[i - 1].first);
    std::sort(gaps.begin(), gaps.end());
    gaps.erase(std::unique(gaps.begin(), gaps.end()), gaps.end());
    if (!reaches<Total>(points, gaps.back(), k_weight)) {
        std::cout << 1000000000000000000 << '\n';
        return 0;
    }
    size_t low = 0, high = gaps.size() - 1;  // gaps[high] works
    while (low < high) {
        size_t middle = (low + high) / 2;
        if (reaches<Total>(points, gaps[middle], k_weight)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    std::cout << gaps[high] << '\n';
    return 0;
}

}  // namespace gap_search
