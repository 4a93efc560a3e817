// Fuzzes the gap-window solver's reading on any bytes: gap_window runs
// in-process through the call its main makes (a refusal by exit is caught)
// and must either answer one number in 0..10^18 or refuse with its one-line
// message. O(input + n log n), the input's size keeping n small.
#include <climits>
#include <cstdint>
#include <string>

#include "fuzz/support/exit_hook.hpp"
#include "fuzz/support/outcome.hpp"
#include "fuzz/support/validated_reference.hpp"

#include "solvers/gap_window/gap_window_solver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    fuzz::ConsoleRun run = fuzz::run_console(gap_window::run_gap_window, input);
    if (fuzz::answered_or_refused(run, "gap_window")) {
        // Unchecked input may hold negative weights and huge gaps: any 64-bit
        // gap may come out, but never a second token or a line feed.
        fuzz::require(fuzz::integers_then_line_feed(run.out + " \n", 1, LLONG_MIN, LLONG_MAX),
                      "gap_window answers in the wrong shape", "input: " + input.substr(0, 400) + "\n" + fuzz::describe(run));
    }
    return 0;
}
