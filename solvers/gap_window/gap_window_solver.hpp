// gap_window: among the runs of consecutive points (by position) whose
// weight reaches K, the smallest largest gap between neighbours. One binary
// search per start over prefix sums and one range-maximum query per start:
// O(n log n) time, O(n) memory. The whole program behind one call, which
// its main makes and the fuzzing harnesses make in-process.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <utility>
#include <vector>

#include "solvers/common/input_refusal.hpp"
#include "solvers/gap_window/range_maximum_tree.hpp"

namespace gap_window {

constexpr int64_t NO_RUN = 1000000000000000000;  // the answer when no run reaches K

constexpr const char* PROGRAM = "gap_window";

inline int64_t read_number(const char* what) {
    int64_t x = 0;
    if (!(std::cin >> x)) solver_common::refuse_input(PROGRAM, what);
    return x;
}

// Whether some run's weight leaves 64 bits: every run is P[j] - P[i] with
// i < j, so it is enough that no P[k] overflows and that P[k] minus the
// smallest and the largest earlier prefix sum both fit.
class RunSumGuard {
public:
    void add(int64_t prefix) {
        int64_t diff = 0;
        if (__builtin_sub_overflow(prefix, low_, &diff) || __builtin_sub_overflow(prefix, high_, &diff)) {
            overflow_ = true;
        }
        low_ = std::min(low_, prefix);
        high_ = std::max(high_, prefix);
    }
    void mark_overflow() { overflow_ = true; }
    bool overflow() const { return overflow_; }

private:
    int64_t low_ = 0, high_ = 0;  // over the prefix sums so far, P[0] = 0 included
    bool overflow_ = false;
};

// Reads the points, writes the answer; input it cannot take is refused
// before anything is written.
inline int run_gap_window() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int64_t n = read_number("expected the number of points n");
    int64_t k_weight = read_number("expected the threshold K");
    if (n < 0) solver_common::refuse_input(PROGRAM, "the number of points n must not be negative");
    // Grown while reading, so a large n with a short input fails on the
    // missing numbers rather than on a huge allocation.
    std::vector<std::pair<int64_t, int64_t>> points;  // (position, weight)
    for (int64_t i = 0; i < n; ++i) points.emplace_back(read_number("expected n positions after n and K"), 0);
    for (auto& point : points) point.second = read_number("expected n weights after the positions");
    std::sort(points.begin(), points.end());

    // Any single point reaching K answers 0, whatever the other points are,
    // so a weight sum that overflows only matters after this loop.
    std::vector<int64_t> prefix(points.size() + 1, 0);
    RunSumGuard guard;
    for (size_t k = 0; k < points.size(); ++k) {
        int64_t weight = points[k].second;
        if (__builtin_add_overflow(prefix[k], weight, &prefix[k + 1])) guard.mark_overflow();
        guard.add(prefix[k + 1]);
        if (weight >= k_weight) {
            std::cout << 0;
            return 0;
        }
    }
    if (n <= 1) {
        std::cout << NO_RUN;
        return 0;
    }
    if (guard.overflow()) solver_common::refuse_input(PROGRAM, "the weights of a run of points sum beyond 64 bits");

    std::vector<int64_t> gaps(n - 1);
    for (int64_t k = 0; k + 1 < n; ++k) {
        if (__builtin_sub_overflow(points[k + 1].first, points[k].first, &gaps[k])) {
            solver_common::refuse_input(PROGRAM, "two neighbouring positions lie more than 9223372036854775807 apart");
        }
    }
    RangeMaximumTree tree(gaps);

    // Every step of a search that reaches K lowers hi to its mid, so the
    // mids of those steps fall, and the largest gap of the run i..mid only
    // grows with mid: the least of them is the one at the final hi. One
    // query per start gives what a query per step would, whatever the signs
    // of the weights, as the steps depend on the prefix sums alone.
    int64_t ans = NO_RUN;
    for (int64_t i = 0; i + 1 < n; ++i) {
        int64_t lo = i, hi = n;
        while (hi - lo > 1) {
            int64_t mid = (lo + hi) / 2;
            if (prefix[mid + 1] - prefix[i] < k_weight) {
                lo = mid;
            } else {
                hi = mid;
            }
        }
        // hi moved from n only if some step reached K.
        if (hi < n) ans = std::min(ans, tree.maximum(i, hi - 1));
    }
    std::cout << ans;
    return 0;
}

}  // namespace gap_window
