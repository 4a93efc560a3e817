// Validator of a circle-walk test: a line "n" with 0 <= n <= 200000, then n
// lines "a b" with a count a <= 10^9 (a count of 0 or below makes no steps)
// and any signed 32-bit value b. Single spaces, a line feed after every
// line, nothing more. Linear in the input's length.
#include <climits>

#include "judge/circle_walk/validate_circle_walk.hpp"
#include "judge/support/validator_main.hpp"

namespace {

constexpr int64_t max_positions = 200000;
// Counts above 10^9 would let the walk wear the tree's sentinel out.
constexpr int64_t max_count = 1000000000;

void validate(judge::StrictReader& in) {
    int64_t n = in.read_int("n", 0, max_positions);
    in.end_line();
    for (int64_t i = 0; i < n; ++i) {
        in.read_int("a count", INT32_MIN, max_count);
        in.space();
        in.read_int("a value", INT32_MIN, INT32_MAX);
        in.end_line();
    }
}

}  // namespace

int judge::run_validate_circle_walk() { return judge::run_validator("validate_circle_walk", validate); }
