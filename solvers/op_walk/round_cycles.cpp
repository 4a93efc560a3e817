// Cycle decomposition of the round step; see round_cycles.hpp.
#include "solvers/op_walk/round_cycles.hpp"

#include <cassert>

namespace op_walk {

RoundCycles::RoundCycles(const std::vector<uint32_t>& values, int64_t round_step) {
    const auto n = static_cast<int32_t>(values.size());
    assert(n >= 1 && 0 <= round_step && round_step < n);
    where_.assign(n, Where{});
    order_.reserve(n);
    prefix_.reserve(static_cast<std::size_t>(n) + 1);
    for (int32_t i = 0; i < n; ++i) {
        if (where_[i].cycle != -1) continue;
        const auto c = static_cast<int32_t>(prefix_.size()) - static_cast<int32_t>(order_.size());
        const auto first = static_cast<int32_t>(order_.size());
        prefix_.push_back(0);
        // Held in 64 bits: d + m*k may pass 2^31 even when m*k itself does not.
        int64_t d = i;
        while (where_[d].cycle == -1) {
            where_[d] = Where{c, static_cast<int32_t>(order_.size()) - first};
            order_.push_back(static_cast<int32_t>(d));
            prefix_.push_back(prefix_.back() ^ values[d]);
            d += round_step;
            if (d >= n) d -= n;
        }
        // All cycles are alike: the positions congruent to i modulo gcd(m*k, n).
        const auto len = static_cast<int32_t>(order_.size()) - first;
        assert(length_ == 0 || length_ == len);
        length_ = len;
    }
}

}  // namespace op_walk
