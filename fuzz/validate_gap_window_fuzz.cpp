// Fuzzes validate_gap_window; on every test it accepts, gap_window must
// answer with one number in 0..10^18 (10^18: no run reaches K), written
// without a line feed. Both run in-process through their own main(); a
// refusal by exit is caught. O(input + n log n) per run.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "validated_reference.hpp"
#include "exit_hook.hpp"

#define main validate_gap_window_main
#include "validate_gap_window.cpp"
#undef main
#define main gap_window_main
#include "gap_window.cpp"
#undef main
#undef exit

namespace {

bool one_gap(const std::string&, const std::string& answer) {
    // The largest gap of a valid test is below 8 * 10^17; 10^18 means no run.
    return fuzz::integers_then_line_feed(answer + " \n", 1, 0, 1000000000000000000LL);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::check_validated_reference(std::string(reinterpret_cast<const char*>(data), size), "validate_gap_window",
                                    validate_gap_window_main, "gap_window", gap_window_main, one_gap);
    return 0;
}
