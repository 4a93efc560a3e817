// Run lengths of one bit along the round cycles; see bit_runs.hpp.
#include "solvers/op_walk/bit_runs.hpp"

#include <climits>

namespace op_walk {

void BitRuns::build(const RoundCycles& cycles, int bit) {
    const int32_t len = cycles.length();
    for (int32_t c = 0; c < cycles.count(); ++c) {
        const int32_t* pos = cycles.positions(c);
        auto bit_at = [&](int32_t j) { return (cycles.value_at(c, j) >> bit) & 1; };
        // Start counting at a change of the bit, so every run is counted from its beginning.
        int32_t start = 0;
        while (start < len && bit_at(start) == bit_at(start == 0 ? len - 1 : start - 1)) ++start;
        if (start == len) {
            // The bit never changes along the cycle: no forcing word ever meets the other value.
            const int32_t endless = bit_at(0) ? INT32_MAX : ~INT32_MAX;
            for (int32_t j = 0; j < len; ++j) runs_[pos[j]] = endless;
            continue;
        }
        int32_t run = 0;
        uint32_t previous = bit_at(start);
        for (int32_t i = 0, j = start; i < len; ++i, j = j + 1 == len ? 0 : j + 1) {
            const uint32_t b = bit_at(j);
            run = b == previous ? run + 1 : 1;
            previous = b;
            runs_[pos[j]] = b ? run : ~run;
        }
    }
}

}  // namespace op_walk
