// Fuzzes validate_gap_window; on every test it accepts, gap_window must
// answer, and with the answer of a plain quadratic search: for each start in
// position order, extend the run until its weight reaches K and take the
// largest gap met (0 when one point reaches K, 10^18 when no run does). Both
// programs run in-process through the call their main makes; a refusal by
// exit is caught. O(input + n^2) per run, n kept small by the input's size.
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/support/exit_hook.hpp"
#include "fuzz/support/validated_reference.hpp"
#include "solvers/gap_window/tests/plain_gap_window.hpp"

#include "judge/gap_window/validate_gap_window.hpp"
#include "solvers/gap_window/gap_window_solver.hpp"

namespace {

std::string plain_answer(const std::string& input) {
    std::istringstream in(input);
    int64_t n = 0, k_weight = 0;
    in >> n >> k_weight;
    std::vector<std::pair<int64_t, int64_t>> points(static_cast<size_t>(n));
    for (auto& point : points) in >> point.first;
    for (auto& point : points) in >> point.second;
    return gap_window::testing::quadratic_answer(k_weight, std::move(points));
}

bool quadratic_gap(const std::string& input, const std::string& answer) { return answer == plain_answer(input); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::check_validated_reference(std::string(reinterpret_cast<const char*>(data), size), "validate_gap_window",
                                    judge::run_validate_gap_window, "gap_window", gap_window::run_gap_window,
                                    quadratic_gap);
    return 0;
}
