// gap_window against a plain quadratic search on random points with
// non-negative weights, repeated positions, and values near 10^18; and, for
// weights of both signs, against the binary search with a scan per step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "solvers/gap_window/tests/plain_gap_window.hpp"
#include "tests/support/run_program.hpp"

namespace {

using gap_window::testing::quadratic_answer;

// The test as the program reads it: n and K, the positions, the weights.
std::string test_text(int64_t k_weight, const std::vector<std::pair<int64_t, int64_t>>& points) {
    std::ostringstream in;
    in << points.size() << " " << k_weight << "\n";
    for (auto& p : points) in << p.first << " ";
    in << "\n";
    for (auto& p : points) in << p.second << " ";
    return in.str();
}

// With weights of both signs the prefix sums are not sorted and the binary
// search may miss the shortest run; the program must still give what the
// search gives when every step that reaches K takes the largest gap of its
// run i..mid, found here by a plain scan.
std::string search_every_step(int64_t k_weight, std::vector<std::pair<int64_t, int64_t>> points) {
    std::sort(points.begin(), points.end());
    const int64_t n = static_cast<int64_t>(points.size());
    std::vector<int64_t> prefix(n + 1, 0);
    for (int64_t k = 0; k < n; ++k) {
        if (points[k].second >= k_weight) return "0";
        prefix[k + 1] = prefix[k] + points[k].second;
    }
    int64_t best = 1000000000000000000;
    for (int64_t i = 0; i + 1 < n; ++i) {
        int64_t lo = i, hi = n;
        while (hi - lo > 1) {
            int64_t mid = (lo + hi) / 2;
            if (prefix[mid + 1] - prefix[i] < k_weight) {
                lo = mid;
                continue;
            }
            int64_t widest = -1000000000000000000;
            for (int64_t j = i; j < mid; ++j) widest = std::max(widest, points[j + 1].first - points[j].first);
            best = std::min(best, widest);
            hi = mid;
        }
    }
    return std::to_string(best);
}

TEST(GapWindowMixedSigns, MatchesTheSearchWithAQueryAtEveryStep) {
    std::mt19937_64 rng(2024);
    auto uniform = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
    for (int round = 0; round < 150; ++round) {
        // K above every single weight, so runs decide; about one round in
        // four then has a search that misses the shortest run of some start.
        int n = static_cast<int>(uniform(0, round < 120 ? 30 : 200));
        int64_t k_weight = uniform(6, 12);
        std::vector<std::pair<int64_t, int64_t>> points(n);
        for (auto& p : points) p.first = uniform(-50, 50);
        for (auto& p : points) p.second = uniform(-5, 5);
        const std::string in = test_text(k_weight, points);
        ProgramResult r = run_program(program_path("gap_window"), {}, in);
        ASSERT_TRUE(r.exited() && r.status == 0) << "failed on\n" << in << r.err;
        ASSERT_EQ(search_every_step(k_weight, points), r.out) << "on\n" << in;
    }
}

struct PointShape {
    int max_n;
    int64_t position_span, max_weight, max_k;
    int rounds;
};

class GapWindowCrossCheck : public testing::TestWithParam<PointShape> {};

TEST_P(GapWindowCrossCheck, MatchesTheQuadraticSearch) {
    const PointShape shape = GetParam();
    std::mt19937_64 rng(shape.max_n * 7919 + shape.position_span);
    auto uniform = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
    for (int round = 0; round < shape.rounds; ++round) {
        int n = static_cast<int>(uniform(0, shape.max_n));
        int64_t k_weight = uniform(-1, shape.max_k);
        std::vector<std::pair<int64_t, int64_t>> points(n);
        for (auto& p : points) p.first = uniform(-shape.position_span, shape.position_span);
        for (auto& p : points) p.second = uniform(0, shape.max_weight);
        const std::string in = test_text(k_weight, points);
        ProgramResult r = run_program(program_path("gap_window"), {}, in);
        ASSERT_TRUE(r.exited() && r.status == 0) << "failed on\n" << in << r.err;
        ASSERT_EQ(quadratic_answer(k_weight, points), r.out) << "on\n" << in;
    }
}

INSTANTIATE_TEST_SUITE_P(Points, GapWindowCrossCheck,
                         testing::Values(PointShape{10, 8, 5, 40, 80},  // repeated positions
                                         PointShape{12, 4000000000000000000, 100000000000000000,
                                                     1000000000000000000, 30},  // values near 10^18
                                         PointShape{300, 1000, 1000, 40000, 8}));

}  // namespace
