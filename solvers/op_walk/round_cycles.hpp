// Cycles of the round step i -> (i + m*k) mod n over the positions of the
// circle, with the xor prefixes of the values along each cycle, and the xor
// of a stretch of consecutive rounds of one word in O(1).
// O(n) time and memory; the cycles are stored back to back in flat arrays.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace op_walk {

struct Where {
    int32_t cycle = -1;  // number of the cycle, in creation order
    int32_t index = -1;  // place within that cycle, in walk order
};

// A number of rounds split by the common cycle length L: `rest` = rounds
// mod L, and whether rounds div L is odd (whole cycles cancel in pairs).
struct RoundSpan {
    uint32_t rest = 0;
    bool odd_cycles = false;
};

class RoundCycles {
public:
    // round_step is m*k reduced modulo n (0 <= round_step < n, n >= 1);
    // the cycles open at the smallest unvisited position, in increasing order.
    RoundCycles(const std::vector<uint32_t>& values, int64_t round_step);

    // Every cycle of the round step has the same length, n / gcd(m*k, n).
    int32_t length() const { return length_; }
    int32_t count() const { return static_cast<int32_t>(where_.size()) / length_; }
    // Positions of cycle c in walk order (each the previous plus m*k).
    const int32_t* positions(int32_t c) const { return order_.data() + static_cast<std::size_t>(c) * length_; }
    // The value at place j of cycle c, read from the prefixes in walk order.
    uint32_t value_at(int32_t c, int32_t j) const { return prefix_of(c)[j] ^ prefix_of(c)[j + 1]; }

    RoundSpan span(uint32_t rounds) const {
        const uint32_t whole = rounds / static_cast<uint32_t>(length_);
        return RoundSpan{rounds - whole * static_cast<uint32_t>(length_), whole % 2 == 1};
    }

    // Xor of the values of `rounds` consecutive positions of x's cycle that
    // end at x (x, x - m*k, ...), for 0 <= rounds <= L.
    uint32_t xor_back(int32_t x, uint32_t rounds) const {
        assert(rounds <= static_cast<uint32_t>(length_));
        const Where w = where_[x];
        const uint32_t* p = prefix_of(w.cycle);
        const int64_t end = w.index + 1, begin = end - rounds;
        return begin >= 0 ? p[end] ^ p[begin] : p[end] ^ p[length_] ^ p[begin + length_];
    }
    // The same for any number of rounds, split beforehand by span().
    uint32_t xor_back(int32_t x, RoundSpan rounds) const {
        const uint32_t whole = rounds.odd_cycles ? prefix_of(where_[x].cycle)[length_] : 0;
        return whole ^ xor_back(x, rounds.rest);
    }

private:
    // The L + 1 prefixes of cycle c: entry j is the xor of its first j values.
    const uint32_t* prefix_of(int32_t c) const { return prefix_.data() + static_cast<std::size_t>(c) * (length_ + 1); }

    int32_t length_ = 0;
    std::vector<Where> where_;      // per position
    std::vector<int32_t> order_;    // positions of every cycle in walk order, cycle after cycle
    std::vector<uint32_t> prefix_;  // the prefixes of every cycle, cycle after cycle
};

}  // namespace op_walk
