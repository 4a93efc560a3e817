// Block sizes and the drawing of the numbers of the correct left side.
#include "eqgen/construction.hpp"

#include <stdexcept>

#include "gen/config.hpp"

namespace eqgen {

// Turns the block-size string and the budget n into filled blocks: get_blocks asks split_n for the
// sizes, then draws the numbers block after block from the same random source. An empty string is
// drawn first and written back through the reference into settings.split_mode. The order of these
// draws decides the output for a given seed.
std::vector<int64_t> split_n(std::string& split_mode, int32_t n, gen::Random& random) {
    if (split_mode.empty()) split_mode = random.next("X[1-9]{5}");
    int64_t rest = n;
    int64_t flex = 0;
    std::vector<int64_t> sizes;
    for (char c : split_mode) {
        if (c == 'X') {
            ++flex;
            sizes.push_back(0);
        } else {
            int64_t fixed = static_cast<signed char>(c) - int64_t{'0'};
            sizes.push_back(fixed);
            rest -= fixed;
        }
    }
    // The inserted 0 becomes the share in the loop below, and flex = 1 keeps the division from a
    // zero divisor: "123" with n = 10 leaves rest = 4 and gives 4, 1, 2, 3.
    if (flex == 0) {
        sizes.insert(sizes.begin(), 0);
        flex = 1;
    }
    const int64_t share = rest / flex;
    for (int64_t& size : sizes) {
        if (size == 0) size = share;
    }
    return sizes;
}

equation::Blocks get_blocks(Settings& settings, gen::Random& random) {
    const std::vector<int64_t> sizes = split_n(settings.split_mode, settings.n, random);
    equation::Blocks blocks(sizes.size());
    for (std::size_t j = 0; j < sizes.size(); ++j) {
        const int64_t size = sizes[j];
        gen::ensureObjectSize(size);
        if (size < 0) {
            throw std::length_error("block " + std::to_string(j + 1) + " has the negative size " + std::to_string(size) +
                                    ": its storage cannot be allocated");
        }
        equation::Block& block = blocks[j];
        // reserve, not resize: zero-filling millions of numbers first would
        // cost as much as drawing them.
        block.reserve(static_cast<std::size_t>(size));
        for (int64_t k = 0; k < size; ++k) block.push_back(random.next(settings.lv, settings.mv));
    }
    return blocks;
}

}  // namespace eqgen
