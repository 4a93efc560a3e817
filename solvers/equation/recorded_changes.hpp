// The value changes that one-digit changes of earlier blocks can make, each
// under the latest block that makes it, for the pair search across blocks.
//
// Fresh memory is what large inputs pay most for, and the usual test has
// one huge block followed by a few small ones: millions of recorded changes
// against a few thousand lookups. So the changes are kept as one plain
// array per block, and a block's lookups are answered by streaming those
// arrays against a small table of the lookups. Once streaming has cost more
// than a few passes over everything recorded (many blocks with many
// lookups), the arrays go into one hash table and lookups become direct.
// Either way a lookup sees exactly the latest block that recorded its value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "solvers/equation/residue_map.hpp"

namespace eqsolve {

class RecordedChanges {
public:
    struct Hit {
        size_t index;   // the first lookup, in the order given, that was recorded
        int32_t block;  // the latest block that recorded it
    };

    bool empty() const { return recorded_ == 0; }

    // True when lookups go straight to one table, so that find() answers
    // them one at a time in any order; else first_recorded streams them.
    // Moves everything into the table once streaming has cost enough.
    bool direct() {
        if (!by_value_built_ && recorded_ > 0 && streamed_ + recorded_ > STREAM_PASSES * recorded_) build_table();
        return by_value_built_;
    }

    // The latest block that recorded the value, or null; only when direct().
    const int32_t* find(uint32_t value) const {
        size_t bit = present_bit(value);
        if ((present_[bit / 64] >> (bit % 64) & 1) == 0) return nullptr;
        return by_value_.find(value);
    }

    // Hints the cache that find(value) comes soon.
    void prefetch(uint32_t value) const {
        __builtin_prefetch(&present_[present_bit(value) / 64]);
        by_value_.prefetch(value);
    }

    // The first of the values (in the order given) that some block recorded.
    std::optional<Hit> first_recorded(std::span<const uint32_t> values) {
        if (recorded_ == 0 || values.empty()) return std::nullopt;
        return direct() ? look_up(values) : stream(values);
    }

    // Records the changes of `block`, a later block than all recorded so far.
    void record(std::vector<uint32_t>&& changes, int32_t block) {
        recorded_ += changes.size();
        if (by_value_built_) {
            by_value_.assign_all(changes, block);
            for (uint32_t value : changes) __builtin_prefetch(&present_[present_bit(value) / 64]);
            for (uint32_t value : changes) set_present(value);
            fit_present();
        } else {
            arrays_.push_back({std::move(changes), block});
        }
    }

private:
    static constexpr size_t STREAM_PASSES = 8;
    static constexpr int FILTER_BITS = 18;
    static size_t filter_bucket(uint32_t value) { return (value * 0x9E3779B1u) >> (32 - FILTER_BITS); }

    struct BlockChanges {
        std::vector<uint32_t> values;
        int32_t block;
    };

    std::optional<Hit> look_up(std::span<const uint32_t> values) const {
        for (size_t q = 0; q < values.size(); ++q)
            if (const int32_t* block = find(values[q])) return Hit{q, *block};
        return std::nullopt;
    }

    // Scans the recorded arrays from the latest block back: the first block
    // in which a value shows up is the latest that recorded it.
    std::optional<Hit> stream(std::span<const uint32_t> values) {
        ResidueMap<uint32_t> first_index;  // value -> its first position in `values`
        first_index.reserve(values.size());
        // A bit per hash bucket of the values looked up: most recorded
        // changes are passed over after one test of a bit that stays in cache.
        std::vector<bool> maybe(size_t{1} << FILTER_BITS, false);
        for (size_t q = values.size(); q-- > 0;) {
            first_index.assign(values[q], static_cast<uint32_t>(q));
            maybe[filter_bucket(values[q])] = true;
        }
        std::vector<bool> seen(values.size(), false);
        std::optional<Hit> best;
        for (size_t a = arrays_.size(); a-- > 0;) {
            streamed_ += arrays_[a].values.size();
            for (uint32_t value : arrays_[a].values) {
                if (!maybe[filter_bucket(value)]) continue;
                const uint32_t* q = first_index.find(value);
                if (q == nullptr || seen[*q]) continue;
                seen[*q] = true;
                if (!best || *q < best->index) best = Hit{*q, arrays_[a].block};
            }
            if (best && best->index == 0) break;  // nothing can come before it
        }
        return best;
    }

    void build_table() {
        by_value_.reserve(recorded_);
        for (const BlockChanges& changes : arrays_) by_value_.assign_all(changes.values, changes.block);
        std::vector<BlockChanges>().swap(arrays_);
        by_value_built_ = true;
        present_bits_ = 0;
        fit_present();
    }

    // Direct lookups mostly miss, and a miss in a well-filled table probes
    // several slots. A bit per hash bucket of the recorded values, with
    // about 16 buckets per value, answers most misses from a small array
    // instead; at most 2^24 bits, so that it stays in cache.
    static constexpr int MAX_PRESENT_BITS = 24;
    size_t present_bit(uint32_t value) const { return (value * 0x85EBCA77u) >> (32 - present_bits_); }

    // Rebuilds the bits from the whole table when it has outgrown them.
    void fit_present() {
        int wanted = 16;
        while (wanted < MAX_PRESENT_BITS && (size_t{1} << wanted) < by_value_.size() * 16) ++wanted;
        if (wanted <= present_bits_) return;
        present_bits_ = wanted;
        present_.assign((size_t{1} << wanted) / 64, 0);
        by_value_.for_each_key([this](uint32_t key) { set_present(key); });
    }
    void set_present(uint32_t value) {
        size_t bit = present_bit(value);
        present_[bit / 64] |= uint64_t{1} << (bit % 64);
    }

    std::vector<BlockChanges> arrays_;  // in block order, while streaming
    ResidueMap<int32_t> by_value_;      // value -> latest block, once built
    bool by_value_built_ = false;
    std::vector<uint64_t> present_;     // the bits of the recorded values, once built
    int present_bits_ = 0;
    size_t recorded_ = 0;
    size_t streamed_ = 0;
};

}  // namespace eqsolve
