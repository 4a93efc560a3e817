// Fuzzes validate_circle_walk; on every test it accepts, circle_walk must
// answer with one sum per turn (n numbers, each followed by a space, then a
// line feed), and circle_walk_bsearch, which ends its partial laps by another
// search, must write the same bytes. All run in-process through the call
// their main makes; a refusal by exit is caught. O(input + n log^2 n).
#include <cstdlib>
#include <string>

#include "fuzz/support/exit_hook.hpp"
#include "fuzz/support/validated_reference.hpp"

#include "judge/circle_walk/validate_circle_walk.hpp"
#include "solvers/circle_walk/circle_walk_solver.hpp"

namespace {

bool one_sum_per_turn(const std::string& input, const std::string& answer) {
    long long n = std::atoll(input.c_str());
    // A turn collects at most 10^9 steps of values within 32 bits.
    if (!fuzz::integers_then_line_feed(answer, n, -2200000000000000000LL, 2200000000000000000LL)) return false;
    fuzz::ConsoleRun other = fuzz::run_console(circle_walk::run_circle_walk_bsearch, input);
    return other.status == 0 && other.out == answer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::check_validated_reference(std::string(reinterpret_cast<const char*>(data), size), "validate_circle_walk",
                                    judge::run_validate_circle_walk, "circle_walk", circle_walk::run_circle_walk,
                                    one_sum_per_turn);
    return 0;
}
