// Cycles of the round step i -> (i + m*k) mod n over the positions of the
// circle, with the xor prefixes of the values along each cycle.
// O(n) time and memory; the cycles are stored back to back in flat arrays.
#pragma once

#include <cstdint>
#include <vector>

struct Where {
    int32_t cycle = -1;  // number of the cycle, in creation order
    int32_t index = -1;  // place within that cycle, in walk order
};

struct RoundCycles {
    std::vector<Where> where;          // per position
    std::vector<int32_t> cycles;       // positions of every cycle in walk order, cycle after cycle
    std::vector<int32_t> cycle_start;  // cycle c is cycles[cycle_start[c] .. cycle_start[c + 1])
    std::vector<uint32_t> prefix;      // cycle c's L + 1 prefix entries start at cycle_start[c] + c

    int32_t count() const { return static_cast<int32_t>(cycle_start.size()) - 1; }
    int32_t length(int32_t c) const { return cycle_start[c + 1] - cycle_start[c]; }
    const int32_t* positions(int32_t c) const { return cycles.data() + cycle_start[c]; }
    // prefix_of(c)[j] is the xor of the first j values of cycle c, j = 0 .. L.
    const uint32_t* prefix_of(int32_t c) const { return prefix.data() + cycle_start[c] + c; }
};

// round_step is m*k reduced modulo n (0 <= round_step < n); the cycles
// open at the smallest unvisited position, in increasing order.
RoundCycles build_round_cycles(const std::vector<uint32_t>& values, int64_t round_step);
