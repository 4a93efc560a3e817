// A compact open-addressing map keyed by residues modulo MOD (keys below
// 2^31), for the solvers' tables of millions of residues. Lookup and
// replace-on-store behave as any hash map; only speed and memory differ:
// 4-byte keys next to their values, linear probing, a table sized to the
// need (at most 80 % full), since fresh memory is what large inputs pay for.
// With an empty Value type (ResidueSet) it is a set of 4 bytes a key.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eqsolve {

template <class Value>
class ResidueMap {
public:
    ResidueMap() { rebuild(MIN_CAPACITY); }

    const Value* find(uint32_t key) const {
        for (size_t i = home(key);; i = next(i)) {
            const Slot& s = slots_[i];
            if (s.key == key) return &s.value;
            if (s.key == EMPTY) return nullptr;
        }
    }

    // Stores value under key, replacing what was there.
    void assign(uint32_t key, Value value) {
        if ((size_ + 1) * 5 > slots_.size() * 4) rebuild(slots_.size() * 2);
        for (size_t i = home(key);; i = next(i)) {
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

    // Makes room for `count` keys in all without growing on the way. A table
    // that must grow at least doubles, so that many small reservations cost
    // as few rebuilds as one large one.
    void reserve(size_t count) {
        if (count * 5 > slots_.size() * 4) rebuild(std::max(capacity_for(count), slots_.size() * 2));
    }

    // Empties the map and makes room for `count` keys, keeping the storage
    // when it fits (no fresh pages to fault in), else taking a fresh one.
    void reset_for(size_t count) {
        size_t capacity = capacity_for(count);
        if (capacity <= slots_.size() && slots_.size() <= capacity * 8) {
            std::fill(slots_.begin(), slots_.end(), Slot{EMPTY, Value{}});
            size_ = 0;
        } else {
            std::vector<Slot>().swap(slots_);
            rebuild(capacity);
        }
    }

    // Hints the cache that `key` is about to be looked up or stored.
    void prefetch(uint32_t key) const { __builtin_prefetch(&slots_[home(key)]); }

    size_t size() const { return size_; }

    // Calls visit(key, value) for every stored key, in no particular order.
    template <class Visit>
    void for_each(Visit&& visit) const {
        for (const Slot& s : slots_)
            if (s.key != EMPTY) visit(s.key, s.value);
    }

private:
    static constexpr uint32_t EMPTY = UINT32_MAX;
    static constexpr size_t MIN_CAPACITY = 16;
    struct Slot {
        uint32_t key;
        [[no_unique_address]] Value value;  // takes no room when empty (a set)
    };

    static size_t capacity_for(size_t count) { return std::max(MIN_CAPACITY, count * 5 / 4 + 1); }
    static uint32_t hash(uint32_t key) { return key * 0x9E3779B1u; }
    // Maps the hash onto 0..capacity-1 by its high bits (any capacity).
    size_t home(uint32_t key) const { return (uint64_t{hash(key)} * slots_.size()) >> 32; }
    size_t next(size_t i) const { return i + 1 == slots_.size() ? 0 : i + 1; }

    void rebuild(size_t capacity) {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(capacity, Slot{EMPTY, Value{}});
        size_ = 0;
        for (const Slot& s : old)
            if (s.key != EMPTY) assign(s.key, s.value);
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
};

struct NoValue {};
using ResidueSet = ResidueMap<NoValue>;

}  // namespace eqsolve
