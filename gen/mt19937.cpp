// State regeneration and seeding of MT19937. Seeding from words mixes them
// with the standard seed-sequence rounds (fill 0x8B8B8B8B, t = 11, p = 306,
// q = 317 for 624 words): O(max(words, 624)) steps.
#include "gen/mt19937.hpp"

namespace gen {

namespace {

constexpr int N = Mt19937::STATE_SIZE;
constexpr int SHIFT = 397;
constexpr uint32_t TWIST = 0x9908B0DFu;
constexpr uint32_t UPPER = 0x80000000u;
constexpr uint32_t LOWER = 0x7FFFFFFFu;

// Only the top bit of current and the low 31 bits of next take part; TWIST is applied when next is
// odd.
uint32_t twisted(uint32_t current, uint32_t next, uint32_t far) {
    uint32_t y = (current & UPPER) | (next & LOWER);
    return far ^ (y >> 1) ^ ((y & 1u) ? TWIST : 0u);
}

uint32_t mix(uint32_t x) { return x ^ (x >> 27); }

}  // namespace

void Mt19937::seed(uint32_t value) {
    state_[0] = value;
    for (int i = 1; i < N; ++i) {
        uint32_t previous = state_[i - 1];
        state_[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<uint32_t>(i);
    }
    // Marks the state as used up, so the first draw calls twist() and the seeded words are not
    // output directly.
    pos_ = N;
}

void Mt19937::seed(const uint32_t* words, std::size_t count) {
    uint32_t* b = state_;
    for (int i = 0; i < N; ++i) b[i] = 0x8B8B8B8Bu;
    // One round takes the count and one each word, with at least N so that every state word is
    // visited: 623 words give 624 rounds, 624 give 625.
    const std::size_t rounds = count + 1 > static_cast<std::size_t>(N) ? count + 1 : N;
    const uint32_t count_word = static_cast<uint32_t>(count);

    for (std::size_t k = 0; k < rounds; ++k) {
        const std::size_t i = k % N;
        uint32_t r1 = 1664525u * mix(b[i] ^ b[(k + 306) % N] ^ b[(k + 623) % N]);
        uint32_t r2 = r1;
        // With count 0 the words pointer is never read, since later rounds have k > count.
        if (k == 0) r2 += count_word;
        else if (k <= count) r2 += static_cast<uint32_t>(i) + words[k - 1];
        else r2 += static_cast<uint32_t>(i);
        b[(k + 306) % N] += r1;
        b[(k + 317) % N] += r2;
        b[i] = r2;
    }
    // k carries on from the first pass: after 625 rounds this one starts at index 1.
    for (std::size_t k = rounds; k < rounds + N; ++k) {
        const std::size_t i = k % N;
        uint32_t r3 = 1566083941u * mix(b[i] + b[(k + 306) % N] + b[(k + 623) % N]);
        uint32_t r4 = r3 - static_cast<uint32_t>(i);
        b[(k + 306) % N] ^= r3;
        b[(k + 317) % N] ^= r4;
        b[i] = r4;
    }

    // An all-zero state would only ever give zeros.
    bool rest_zero = true;
    for (int i = 1; i < N && rest_zero; ++i) rest_zero = b[i] == 0;
    // Only the top bit of word 0 is tested because twist() never reads its other bits before
    // replacing them.
    if ((b[0] & UPPER) == 0 && rest_zero) b[0] = UPPER;
    pos_ = N;
}

void Mt19937::twist() {
    int i = 0;
    for (; i < N - SHIFT; ++i) state_[i] = twisted(state_[i], state_[i + 1], state_[i + SHIFT]);
    // From i = 227 the far word is state_[i - 227], already renewed in this pass, so the order
    // must stay ascending.
    for (; i < N - 1; ++i) state_[i] = twisted(state_[i], state_[i + 1], state_[i + SHIFT - N]);
    state_[N - 1] = twisted(state_[N - 1], state_[0], state_[SHIFT - 1]);
    pos_ = 0;
}

}  // namespace gen
