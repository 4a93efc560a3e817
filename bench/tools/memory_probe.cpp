// Two facts about the machine that decide how fast the tree-based solvers
// run, printed as one line for bench/run: the time of one random read that
// waits for the one before it, over a 64 MB table (the size of the largest
// trees here), and the time to touch fresh memory, per MB. Not a test
// input maker: it writes the line and nothing else.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

int main() {
    using clock = std::chrono::steady_clock;
    constexpr size_t bytes = size_t{64} << 20;
    constexpr size_t line_words = 8;  // 64-byte lines of 8-byte words

    // First touch: one write per 4 KB page of memory never used before.
    auto start = clock::now();
    std::vector<uint64_t> table(bytes / sizeof(uint64_t));
    double touch_ms = std::chrono::duration<double, std::milli>(clock::now() - start).count();

    // One cycle through all lines in random order, then a chase along it.
    size_t lines = table.size() / line_words;
    std::vector<uint32_t> order(lines);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937_64(1));
    for (size_t i = 0; i < lines; ++i) table[order[i] * line_words] = order[(i + 1) % lines] * line_words;
    constexpr size_t steps = 2000000;
    size_t at = order[0] * line_words;
    start = clock::now();
    for (size_t i = 0; i < steps; ++i) at = table[at];
    double read_ns = std::chrono::duration<double, std::nano>(clock::now() - start).count() / steps;
    volatile size_t end_of_chase = at;  // the chase must not be left out
    (void)end_of_chase;

    std::printf("machine: random read over 64 MB %.0f ns, first touch of fresh memory %.2f ms per MB\n", read_ns,
                touch_ms / 64);
}
