// A compact open-addressing map keyed by residues modulo MOD (keys below
// 2^31), for the solvers' tables of millions of residues. Lookup and
// replace-on-store behave as any hash map; only speed and memory differ:
// 4-byte keys next to their values, linear probing, at most 70 % full.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace equation {

template <class Value>
class ResidueMap {
public:
    ResidueMap() { rebuild(16); }

    const Value* find(uint32_t key) const {
        for (size_t i = home(key);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.key == key) return &s.value;
            if (s.key == EMPTY) return nullptr;
        }
    }

    // Stores value under key, replacing what was there.
    void assign(uint32_t key, Value value) {
        if ((size_ + 1) * 10 > slots_.size() * 7) rebuild(slots_.size() * 2);
        for (size_t i = home(key);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.key == key) {
                s.value = value;
                return;
            }
            if (s.key == EMPTY) {
                s = {key, value};
                ++size_;
                return;
            }
        }
    }

    // Makes room for `count` keys in all without growing on the way.
    void reserve(size_t count) {
        size_t capacity = slots_.size();
        while (count * 10 > capacity * 7) capacity *= 2;
        if (capacity != slots_.size()) rebuild(capacity);
    }

    // Hints the cache that `key` is about to be looked up or stored.
    void prefetch(uint32_t key) const { __builtin_prefetch(&slots_[home(key)]); }

    size_t size() const { return size_; }

    void clear_and_release() {
        std::vector<Slot>().swap(slots_);
        rebuild(16);
    }

private:
    static constexpr uint32_t EMPTY = UINT32_MAX;
    struct Slot {
        uint32_t key;
        Value value;
    };

    size_t home(uint32_t key) const { return (key * 0x9E3779B97F4A7C15ull) >> shift_; }

    void rebuild(size_t capacity) {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(capacity, Slot{EMPTY, Value{}});
        mask_ = capacity - 1;
        shift_ = 64 - __builtin_ctzll(capacity);
        size_ = 0;
        for (const Slot& s : old)
            if (s.key != EMPTY) assign(s.key, s.value);
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    int shift_ = 0;
    size_t size_ = 0;
};

}  // namespace equation
