// MT19937, the 32-bit Mersenne Twister with its standard parameters, and
// the two ways of seeding it: from one integer, and from a list of words by
// the standard seed-sequence mixing. An output costs a few operations
// amortised (the state is regenerated every 624 outputs); kept inline so
// that bulk drawing does not pay a call per output.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gen {

class Mt19937 {
public:
    static constexpr int STATE_SIZE = 624;

    explicit Mt19937(uint32_t value = 5489) { seed(value); }

    // word 0 := value; word i := 1812433253 * (w ^ (w >> 30)) + i.
    void seed(uint32_t value);
    // Fills the whole state from the words as std::seed_seq followed by
    // std::mt19937::seed would; any count of words, none included.
    void seed(const uint32_t* words, std::size_t count);

    uint32_t operator()() {
        if (pos_ >= STATE_SIZE) twist();
        uint32_t y = state_[pos_++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        return y ^ (y >> 18);
    }

private:
    void twist();

    uint32_t state_[STATE_SIZE];
    int pos_ = STATE_SIZE;
};

}  // namespace gen
