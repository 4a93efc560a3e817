// Validator of an operation-walk test: a line "n m k t", a line of n values
// (unsigned 32-bit), a line of m words (1 to 10 lower-case letters; words
// other than xor, and, or are allowed and do nothing). Bounds: n, m up to
// 200000 with n * m at most 5000000 (the solvers spend 30 * n * m steps),
// k and t signed 32-bit and non-negative, m * k below 2^31 (the solvers'
// 32-bit position arithmetic; with n * m bounded, k * (m - 1) + n then
// stays below 2^31 too). Linear in the input.
#include <climits>

#include "judge/op_walk/validate_op_walk.hpp"
#include "judge/support/validator_main.hpp"

namespace {

constexpr int64_t max_size = 200000;
constexpr int64_t max_work = 5000000;
constexpr int64_t limit32 = int64_t{1} << 31;

void validate(judge::StrictReader& in) {
    int64_t n = in.read_int("n", 0, max_size);
    in.space();
    int64_t m = in.read_int("m", 0, max_size);
    if (n * m > max_work) in.fail_last("n * m = " + std::to_string(n * m) + " exceeds " + std::to_string(max_work));
    in.note_bound("n * m", n * m, 0, max_work);
    in.space();
    int64_t k = in.read_int("k", 0, INT32_MAX);
    if (m * k >= limit32) in.fail_last("m * k = " + std::to_string(m * k) + " does not fit 31 bits");
    in.note_bound("m * k", m * k, 0, limit32 - 1);
    in.space();
    in.read_int("t", 0, INT32_MAX);
    in.end_line();
    judge::read_int_line(in, "a value", n, 0, UINT32_MAX);
    for (int64_t l = 0; l < m; ++l) {
        if (l > 0) in.space();
        std::string_view word = in.read_token("a word");
        if (word.size() > 10 || word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string_view::npos)
            in.fail_last("expected a word of 1 to 10 lower-case letters, found " + judge::quote_token(word));
        in.note_bound("word length", static_cast<int64_t>(word.size()), 1, 10);
    }
    in.end_line();
}

}  // namespace

int judge::run_validate_op_walk() { return judge::run_validator("validate_op_walk", validate); }
