// Validator of a @problem@ test: a line "n" with 1 <= n <= 100000, then a
// line of n integers, each of at most 10^9 in absolute value, single spaces
// between them, a line feed after every line, nothing more. Linear in the
// input's length.
#include "judge/@problem@/validate_@problem@.hpp"
#include "judge/support/validator_main.hpp"

namespace {

constexpr int64_t max_count = 100000;
constexpr int64_t max_value = 1000000000;

void validate(judge::StrictReader& in) {
    int64_t n = in.read_int("n", 1, max_count);
    in.end_line();
    judge::read_int_line(in, "a value", n, -max_value, max_value);
}

}  // namespace

int judge::run_validate_@problem@() { return judge::run_validator("validate_@problem@", validate); }
