// Fuzzes validate_gap_window; on every test it accepts, gap_window must
// answer, and with the answer of a plain quadratic search: for each start in
// position order, extend the run until its weight reaches K and take the
// largest gap met (0 when one point reaches K, 10^18 when no run does).
// Both programs run in-process through their own main(); a refusal by exit
// is caught. O(input + n^2) per run, n kept small by the input's size.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "exit_hook.hpp"
#include "validated_reference.hpp"

#define main validate_gap_window_main
#include "validate_gap_window.cpp"
#undef main
#define main gap_window_main
#include "gap_window.cpp"
#undef main

namespace {

std::string quadratic_answer(const std::string& input) {
    std::istringstream in(input);
    int64_t n = 0, k_weight = 0;
    in >> n >> k_weight;
    std::vector<std::pair<int64_t, int64_t>> points(static_cast<size_t>(n));
    for (auto& point : points) in >> point.first;
    for (auto& point : points) in >> point.second;
    for (const auto& point : points)
        if (point.second >= k_weight) return "0";
    std::sort(points.begin(), points.end());
    int64_t best = 1000000000000000000;
    for (size_t i = 0; i < points.size(); ++i) {
        int64_t weight = points[i].second, widest = 0;
        for (size_t j = i + 1; j < points.size(); ++j) {
            widest = std::max(widest, points[j].first - points[j - 1].first);
            weight += points[j].second;
            if (weight >= k_weight) {
                best = std::min(best, widest);
                break;
            }
        }
    }
    return std::to_string(best);
}

bool quadratic_gap(const std::string& input, const std::string& answer) { return answer == quadratic_answer(input); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::check_validated_reference(std::string(reinterpret_cast<const char*>(data), size), "validate_gap_window",
                                    validate_gap_window_main, "gap_window", gap_window_main, quadratic_gap);
    return 0;
}
