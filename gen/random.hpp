// Random: the generator's single source of randomness, an MT19937 engine
// and draws over it that are fixed bit for bit (which outputs a draw uses
// and how many), so that a test is a pure function of the seed. Bounded
// integer draws use masked rejection: fewer than two attempts on average,
// no allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gen/mt19937.hpp"

namespace gen {

class Random {
public:
    // Start-up state: seeded with 5489, checked by
    // assertRandomEngineConsistency, then reseeded from four words of the
    // platform's random device. registerGen replaces all of it.
    Random();
    // Integer seeding only (no self-test, no random device).
    explicit Random(uint32_t value) : engine_(value) {}

    void seed(uint32_t value) { engine_.seed(value); }
    // Replaces the whole state; an empty list is a valid seed.
    void seed(const std::vector<uint32_t>& words) { engine_.seed(words.data(), words.size()); }

    // One engine output.
    uint32_t next() { return engine_(); }
    // Two outputs a, b: a * 2^32 + b.
    uint64_t next64() {
        uint64_t high = engine_();
        return (high << 32) | engine_();
    }
    // One output divided by 4294967295: in [0, 1], both ends included.
    double nextf() { return engine_() / 4294967295.0; }

    // Uniform in 0..n-1. Costs per attempt: one output for int, two for
    // size_t (a 64-bit source under a 32-bit mask: the first output of
    // each pair is discarded) and for int64_t. Fails "n > 0" on n <= 0.
    int next(int n);
    std::size_t next(std::size_t n);
    int64_t next(int64_t n);

    // Uniform in l..r inclusive. One output per attempt for the int pair,
    // two for the others (the unsigned pair widens to 64 bits). Fails
    // "l <= r" on l > r. The whole span of the type (2^32 values for the
    // int pair, 2^64 for the 64-bit pair) takes one attempt, every source
    // value accepted.
    int next(int l, int r);
    unsigned next(unsigned l, unsigned r);
    int64_t next(int64_t l, int64_t r);

    // One output divided by 4294967295, times x: in [0, x]. Fails "n >= 0"
    // on a negative x or NaN.
    double next(double x);
    // l + next(r - l). Fails "l <= r" on l > r.
    double next(double l, double r);

    // A random string matching the pattern (see pattern.hpp); the pattern's
    // choices are drawn with next(int).
    std::string next(const std::string& pattern);
    std::string next(const char* pattern) { return next(std::string(pattern)); }

private:
    Mt19937 engine_;
};

// The start-up self-test: an engine seeded with 1234 must give 822569775,
// 2137449171 and 2671936806 first. Throws Exception on a mismatch.
void assertRandomEngineConsistency();

// The process-wide source every generator draws from.
extern Random rnd;

namespace detail {

[[noreturn]] void fail(const char* condition);

// Masked rejection below n (n >= 1, or 0 for a whole 2^W span): the mask
// is the smallest 2^k - 1 (k >= 1) not below n - 1, found by halving from
// W bits; each attempt takes one source value and keeps the masked bits.
template <int W, class Source>
inline uint64_t uniformRandom(uint64_t n, Source&& source) {
    uint64_t mask = W == 64 ? ~uint64_t{0} : uint64_t{0xFFFFFFFFu};
    if (n == 0) return source() & mask;
    for (int s = W / 2; s >= 1; s /= 2) {
        if ((mask >> s) >= n - 1) mask >>= s;
    }
    for (;;) {
        uint64_t x = source() & mask;
        if (x < n) return x;
    }
}

}  // namespace detail

inline int Random::next(int n) {
    if (n <= 0) detail::fail("n > 0");
    return static_cast<int>(detail::uniformRandom<32>(static_cast<uint64_t>(n), [this] { return engine_(); }));
}

inline std::size_t Random::next(std::size_t n) {
    if (n == 0) detail::fail("n > 0");
    return detail::uniformRandom<32>(n, [this] { return next64(); });
}

inline int64_t Random::next(int64_t n) {
    if (n <= 0) detail::fail("n > 0");
    return static_cast<int64_t>(detail::uniformRandom<64>(static_cast<uint64_t>(n), [this] { return next64(); }));
}

inline int Random::next(int l, int r) {
    if (l > r) detail::fail("l <= r");
    uint32_t span = static_cast<uint32_t>(r) - static_cast<uint32_t>(l) + 1u;
    uint32_t x = static_cast<uint32_t>(detail::uniformRandom<32>(span, [this] { return engine_(); }));
    return static_cast<int>(static_cast<uint32_t>(l) + x);
}

inline unsigned Random::next(unsigned l, unsigned r) {
    if (l > r) detail::fail("l <= r");
    uint64_t span = uint64_t{r} - uint64_t{l} + 1u;
    return l + static_cast<unsigned>(detail::uniformRandom<64>(span, [this] { return next64(); }));
}

inline int64_t Random::next(int64_t l, int64_t r) {
    if (l > r) detail::fail("l <= r");
    uint64_t span = static_cast<uint64_t>(r) - static_cast<uint64_t>(l) + 1u;
    uint64_t x = detail::uniformRandom<64>(span, [this] { return next64(); });
    return static_cast<int64_t>(static_cast<uint64_t>(l) + x);
}

}  // namespace gen
