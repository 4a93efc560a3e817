// Validator of a gap-window test: a line "n K" with 1 <= n <= 200000 and
// 1 <= K <= 4 * 10^18, a line of n positions within +-4 * 10^17 (so every
// gap stays below the solver's 10^18 "no run" answer), a line of n weights
// in 0..10^13 (so no sum of weights overflows). The total weight, at most
// 200000 * 10^13 = 2 * 10^18, is reported with the bounds, since sums near
// it are where a sum kept in floating point loses exactness. Linear in the
// input.
#include "judge/gap_window/validate_gap_window.hpp"
#include "judge/support/validator_main.hpp"

namespace {

constexpr int64_t max_points = 200000;
constexpr int64_t max_threshold = 4000000000000000000;
constexpr int64_t max_position = 400000000000000000;
constexpr int64_t max_weight = 10000000000000;

void validate(judge::StrictReader& in) {
    int64_t n = in.read_int("n", 1, max_points);
    in.space();
    in.read_int("K", 1, max_threshold);
    in.end_line();
    judge::read_int_line(in, "a position", n, -max_position, max_position);
    int64_t total = 0;
    for (int64_t weight : judge::read_int_line(in, "a weight", n, 0, max_weight)) total += weight;
    in.note_bound("the total weight", total, 0, max_points * max_weight);
}

}  // namespace

int judge::run_validate_gap_window() { return judge::run_validator("validate_gap_window", validate); }
