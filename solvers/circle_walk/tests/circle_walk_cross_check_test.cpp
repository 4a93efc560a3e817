// circle_walk and circle_walk_bsearch against a step-by-step walk written
// here, on random circles: tiny and medium n, counts 0 and negative, counts
// up to 10^9, values of both signs up to the 32-bit limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.hpp"

namespace {

// The walk one step at a time. Runs of whole laps are taken in bulk only
// where a lap plainly visits every position in play once and nobody runs
// out: k at least the number in play, and at most min-rest laps.
std::string walk_step_by_step(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    int32_t n = static_cast<int32_t>(a.size());
    std::vector<int64_t> rest(a.begin(), a.end());
    int32_t cur = 0;
    std::ostringstream out;
    for (int32_t i = 0; i < n; ++i) {
        int64_t k = a[i], ans = 0;
        while (k > 0) {
            int64_t in_play = 0, lap_sum = 0, min_rest = INT64_MAX;
            for (int32_t p = 0; p < n; ++p) {
                if (rest[p] > 0) ++in_play, lap_sum += b[p], min_rest = std::min(min_rest, rest[p]);
            }
            if (k >= in_play) {
                int64_t laps = std::min(k / in_play, min_rest);
                ans += laps * lap_sum;
                for (auto& r : rest) r -= r > 0 ? laps : 0;
                k -= laps * in_play;
                continue;
            }
            int32_t p = cur;
            while (rest[p] <= 0) p = (p + 1) % n;
            ans += b[p];
            --rest[p];
            cur = (p + 1) % n;
            --k;
        }
        out << ans << ' ';
    }
    out << '\n';
    return out.str();
}

std::string test_text(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    std::ostringstream in;
    in << a.size() << "\n";
    for (size_t i = 0; i < a.size(); ++i) in << a[i] << " " << b[i] << "\n";
    return in.str();
}

struct CircleShape {
    int32_t max_n;
    int32_t min_count, max_count;
    int rounds;
};

class CircleWalkCrossCheck : public testing::TestWithParam<CircleShape> {};

TEST_P(CircleWalkCrossCheck, BothProgramsMatchTheStepByStepWalk) {
    const CircleShape shape = GetParam();
    std::mt19937 rng(shape.max_n * 1000003u + shape.max_count);
    auto uniform = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
    const int32_t extremes[] = {INT32_MIN, INT32_MIN + 1, INT32_MAX - 1, INT32_MAX};
    for (int round = 0; round < shape.rounds; ++round) {
        int32_t n = static_cast<int32_t>(uniform(0, shape.max_n));
        std::vector<int32_t> a(n), b(n);
        for (auto& x : a) x = static_cast<int32_t>(uniform(0, 5) == 0 ? uniform(-3, 0) : uniform(shape.min_count, shape.max_count));
        for (auto& x : b) x = uniform(0, 3) == 0 ? extremes[uniform(0, 3)] : static_cast<int32_t>(uniform(-9, 9));
        const std::string input = test_text(a, b);
        const std::string want = walk_step_by_step(a, b);
        for (const char* program : {"circle_walk", "circle_walk_bsearch"}) {
            ProgramResult r = run_program(program_path(program), {}, input);
            ASSERT_TRUE(r.exited() && r.status == 0) << program << " failed on\n" << input << r.err;
            ASSERT_EQ(want, r.out) << program << " on\n" << input;
        }
    }
}

// Circles too large for the step-by-step walk: the two end searches must
// still agree. The binary search decides most steps from the upper levels
// of the tree alone, which only trees of some height exercise.
TEST(CircleWalkLarge, BothEndSearchesWriteTheSameAnswers) {
    std::mt19937 rng(2024);
    auto uniform = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
    for (int32_t max_count : {3, 60, 5000, 1000000000}) {
        int32_t n = static_cast<int32_t>(uniform(2000, 9000));
        std::vector<int32_t> a(n), b(n);
        for (auto& x : a) x = static_cast<int32_t>(uniform(0, 9) == 0 ? uniform(-2, 0) : uniform(1, max_count));
        for (auto& x : b) x = static_cast<int32_t>(uniform(INT32_MIN, INT32_MAX));
        const std::string input = test_text(a, b);
        ProgramResult kth = run_program(program_path("circle_walk"), {}, input);
        ProgramResult bsearch = run_program(program_path("circle_walk_bsearch"), {}, input);
        ASSERT_TRUE(kth.exited() && kth.status == 0) << kth.err;
        ASSERT_TRUE(bsearch.exited() && bsearch.status == 0) << bsearch.err;
        ASSERT_EQ(static_cast<size_t>(n), static_cast<size_t>(std::count(kth.out.begin(), kth.out.end(), ' ')));
        ASSERT_EQ(kth.out, bsearch.out) << "counts up to " << max_count;
    }
}

INSTANTIATE_TEST_SUITE_P(Circles, CircleWalkCrossCheck,
                         testing::Values(CircleShape{6, 1, 4, 60},                 // tiny, short turns
                                         CircleShape{3, 1000000000 - 3, 1000000000, 10},  // the largest counts
                                         CircleShape{3, 1, 1000000000, 20},          // counts of any size
                                         CircleShape{70, 1, 40, 10},                 // deeper trees
                                         CircleShape{300, 1, 1000000000, 4}));       // laps cut by removals

}  // namespace
