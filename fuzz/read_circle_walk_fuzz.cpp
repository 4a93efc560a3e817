// Fuzzes the circle-walk reader on any bytes. IntegerReader promises to read
// integers exactly as stream extraction does in the classic locale: here it
// reads 32-bit and 64-bit sequences side by side with std::istringstream and
// must agree on every value and on where reading fails. Then the four
// circle-walk solvers run in-process through the call their main makes: each
// answers or refuses with its one-line message (a refusal by exit is caught).
// Linear in the input plus the walks, which the input's size keeps small; see
// below for the counts left out.
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/support/exit_hook.hpp"
#include "fuzz/support/outcome.hpp"

#include "solvers/circle_walk/circle_walk_solver.hpp"
#include "solvers/circle_walk/duo_share_solver.hpp"
#include "solvers/circle_walk/ring_share_solver.hpp"

namespace {

template <class T>
void compare_with_stream(const std::string& input) {
    std::istringstream stream(input);
    std::istringstream source(input);
    circle_walk::IntegerReader reader(source);
    for (int index = 0;; ++index) {
        T expected = 0, read = 0;
        bool stream_read = static_cast<bool>(stream >> expected);
        bool reader_read = reader.read(read);
        const std::string evidence = "input: " + input.substr(0, 400) + "\nnumber " + std::to_string(index) +
                                     ": stream " + (stream_read ? std::to_string(expected) : "fails") + ", reader " +
                                     (reader_read ? std::to_string(read) : "fails");
        fuzz::require(stream_read == reader_read && (!stream_read || expected == read),
                      "IntegerReader reads otherwise than stream extraction", evidence);
        if (!stream_read) return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    compare_with_stream<int32_t>(input);
    compare_with_stream<int64_t>(input);
    // Between 2^16 and 2^30 positions the solvers set aside room for up to
    // 2^24 pairs before they find the input short, which costs the
    // sanitizers far more than the reading: such counts are left out. Above
    // 2^30 the full solvers refuse before setting anything aside.
    std::istringstream first(input);
    int64_t n = 0;
    if (first >> n && n > 65536) {
        if (n > circle_walk::MAX_WALK_POSITIONS) {
            fuzz::answered_or_refused(fuzz::run_console(circle_walk::run_circle_walk, input), "circle_walk");
            fuzz::answered_or_refused(fuzz::run_console(circle_walk::run_circle_walk_bsearch, input), "circle_walk_bsearch");
        }
        return 0;
    }
    fuzz::answered_or_refused(fuzz::run_console(circle_walk::run_circle_walk, input), "circle_walk");
    fuzz::answered_or_refused(fuzz::run_console(circle_walk::run_circle_walk_bsearch, input), "circle_walk_bsearch");
    fuzz::answered_or_refused(fuzz::run_console(circle_walk::run_duo_share, input), "duo_share");
    fuzz::answered_or_refused(fuzz::run_console(circle_walk::run_ring_share, input), "ring_share");
    return 0;
}
