// Validator of an equation test: exactly one line "n1 * n2 + n3 = V" with
// single spaces, every block non-empty, numbers and V in 0..1000000006
// without leading zeros, a final line feed and nothing after it. Linear in
// the line's length.
#include "equation/equation.hpp"
#include "judge/equation/validate_equation.hpp"
#include "judge/support/validator_main.hpp"

namespace {

// The size bound of the kit's tests; the solvers' searches are linear in it.
constexpr int64_t max_numbers = 2000000;

void validate(judge::StrictReader& in) {
    int64_t count = 0;
    for (;;) {
        in.read_int("a number", 0, equation::MAX_VALUE);
        if (++count > max_numbers) in.fail("more than " + std::to_string(max_numbers) + " numbers");
        in.space();
        if (in.read_choice({"*", "+", "="}) == 2) break;
        in.space();
    }
    in.note_bound("numbers", count, 1, max_numbers);
    in.space();
    in.read_int("the value V", 0, equation::MAX_VALUE);
    in.end_line();
}

}  // namespace

int judge::run_validate_equation() { return judge::run_validator("validate_equation", validate); }
