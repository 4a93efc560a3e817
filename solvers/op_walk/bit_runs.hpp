// Run lengths of one bit along the cycles of the round step: for every
// position x, how many consecutive positions ending at x (x, x - m*k, ...)
// carry x's own value of the bit. O(n) time per bit, one array of n.
#pragma once

#include <cstdint>
#include <vector>

#include "solvers/op_walk/round_cycles.hpp"

namespace op_walk {

class BitRuns {
public:
    explicit BitRuns(int32_t n) : runs_(n) {}

    void build(const RoundCycles& cycles, int bit);

    // The number of whole rounds, counted back from the round that ends at x,
    // before a word that forces the bit to `forced` meets that value: 0 when
    // x itself holds it, at least 2^31 - 1 when x's cycle never does.
    int32_t rounds_before(int32_t x, uint32_t forced) const {
        // A run of ones is stored as its length, a run of zeros as ~length.
        const int32_t v = runs_[x] ^ -static_cast<int32_t>(forced);
        return v > 0 ? v : 0;
    }

private:
    std::vector<int32_t> runs_;
};

}  // namespace op_walk
