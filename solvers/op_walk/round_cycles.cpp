// Cycle decomposition of the round step; see round_cycles.hpp.
#include "round_cycles.hpp"

RoundCycles build_round_cycles(const std::vector<uint32_t>& values, int64_t round_step) {
    const auto n = static_cast<int32_t>(values.size());
    RoundCycles rc;
    rc.where.assign(n, Where{});
    rc.cycles.reserve(n);
    rc.cycle_start.push_back(0);
    for (int32_t i = 0; i < n; ++i) {
        if (rc.where[i].cycle != -1) continue;
        const int32_t c = rc.count();
        const auto first = static_cast<int32_t>(rc.cycles.size());
        rc.prefix.push_back(0);
        // Held in 64 bits: d + m*k may pass 2^31 even when m*k itself does not.
        int64_t d = i;
        while (rc.where[d].cycle == -1) {
            rc.where[d] = Where{c, static_cast<int32_t>(rc.cycles.size()) - first};
            rc.cycles.push_back(static_cast<int32_t>(d));
            rc.prefix.push_back(rc.prefix.back() ^ values[d]);
            d += round_step;
            if (d >= n) d -= n;
        }
        rc.cycle_start.push_back(static_cast<int32_t>(rc.cycles.size()));
    }
    return rc;
}
