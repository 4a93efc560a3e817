// Validator of a replies test: one line "x y z" with 1 <= x, y <= 2^31 - 1
// (both divide) and 0 <= z <= 2^31 - 2 (z + 1 must stay a 32-bit value).
#include <climits>

#include "judge/replies/validate_replies.hpp"
#include "judge/support/validator_main.hpp"

namespace {

void validate(judge::StrictReader& in) {
    in.read_int("x", 1, INT32_MAX);
    in.space();
    in.read_int("y", 1, INT32_MAX);
    in.space();
    in.read_int("z", 0, INT32_MAX - 1);
    in.end_line();
}

}  // namespace

int judge::run_validate_replies() { return judge::run_validator("validate_replies", validate); }
