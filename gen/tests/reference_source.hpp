// A plain model of the draws for the tests: the standard library's own
// std::mt19937 and std::seed_seq, and the masked rejection written as the
// obvious loops (the mask grown bit by bit instead of halved down).
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

struct ReferenceSource {
    std::mt19937 engine;

    explicit ReferenceSource(uint32_t value) : engine(value) {}
    explicit ReferenceSource(const std::vector<uint32_t>& words) {
        std::seed_seq sequence(words.begin(), words.end());
        engine.seed(sequence);
    }

    uint32_t out() { return engine(); }
    uint64_t out64() {
        uint64_t high = engine();
        return high << 32 | engine();
    }

    // The smallest 2^k - 1 with k >= 1 that is at least n - 1.
    static uint64_t mask_for(uint64_t n) {
        uint64_t mask = 1;
        while (mask < n - 1) mask = mask * 2 + 1;
        return mask;
    }

    // next(int n): one output per attempt.
    int below_int(int n) {
        const uint64_t mask = mask_for(n);
        for (;;) {
            uint64_t x = out() & mask;
            if (x < static_cast<uint64_t>(n)) return static_cast<int>(x);
        }
    }
    // next(size n): two outputs per attempt, only the second one counts.
    uint64_t below_size(uint64_t n) {
        const uint64_t mask = mask_for(n);
        for (;;) {
            out();
            uint64_t x = out() & mask;
            if (x < n) return x;
        }
    }
    // next(int64 n) and the 64-bit ranges: two outputs per attempt.
    uint64_t below64(uint64_t n) {
        const uint64_t mask = mask_for(n);
        for (;;) {
            uint64_t x = out64() & mask;
            if (x < n) return x;
        }
    }
    int range_int(int l, int r) {
        const int64_t span = int64_t{r} - l + 1;
        const uint64_t mask = mask_for(span);
        for (;;) {
            uint64_t x = out() & mask;
            if (x < static_cast<uint64_t>(span)) return static_cast<int>(l + static_cast<int64_t>(x));
        }
    }
    int64_t range64(int64_t l, int64_t r) { return l + static_cast<int64_t>(below64(static_cast<uint64_t>(r - l) + 1)); }
};

// The seed words of an argument list: per argument its length, then its
// bytes as signed values widened to 32 bits.
inline std::vector<uint32_t> argument_words(const std::vector<std::string>& args) {
    std::vector<uint32_t> words;
    for (const std::string& arg : args) {
        words.push_back(static_cast<uint32_t>(arg.size()));
        for (char c : arg) words.push_back(static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c))));
    }
    return words;
}
