// A one-sided membership sketch over 64-bit keys: may_contain(k) is true for
// every key added and for few others (about 8 bits per expected key, under
// 7% false hits at that load). The pair searches store a candidate only when
// a later lookup may ask for its key; since the test depends on the key
// alone, every lookup finds exactly the entry it would find in a map of all
// candidates, while the map stays a small fraction of their count.
// Adds are queued a few dozen deep behind a prefetch of their word, so the
// cache misses of a filter larger than the cache overlap instead of queueing.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eqsolve {

class KeyFilter {
public:
    explicit KeyFilter(size_t expected_keys) {
        size_t bits = std::bit_ceil(expected_keys * 8 < 512 ? size_t{512} : expected_keys * 8);
        shift_ = 64 - std::countr_zero(bits);
        words_.assign(bits / 64, 0);
    }
    void add(int64_t key) {
        uint64_t s = slot(key);
        __builtin_prefetch(&words_[s / 64], 1);
        uint64_t& queued = queue_[queued_++ % QUEUE];
        if (queued_ > QUEUE) set(queued);
        queued = s;
    }
    // Every add before a query must have landed.
    bool may_contain(int64_t key) {
        flush();
        uint64_t s = slot(key);
        return (words_[s / 64] >> (s % 64)) & 1;
    }

private:
    static constexpr size_t QUEUE = 32;
    void set(uint64_t s) { words_[s / 64] |= uint64_t{1} << (s % 64); }
    void flush() {
        for (size_t k = queued_ > QUEUE ? queued_ - QUEUE : 0; k < queued_; ++k) set(queue_[k % QUEUE]);
        queued_ = 0;
    }
    uint64_t slot(int64_t key) const { return (static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> shift_; }
    std::vector<uint64_t> words_;
    int shift_;
    uint64_t queue_[QUEUE];
    size_t queued_ = 0;  // adds so far since the last flush
};

}  // namespace eqsolve
