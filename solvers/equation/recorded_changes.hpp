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

    // The first of the values (in the order given) that some block recorded.
    std::optional<Hit> first_recorded(std::span<const uint32_t> values) {
        if (recorded_ == 0 || values.empty()) return std::nullopt;
        if (!by_value_built_ && streamed_ + recorded_ > STREAM_PASSES * recorded_) build_table();
        return by_value_built_ ? look_up(values) : stream(values);
    }

    // Records the changes of `block`, a later block than all recorded so far.
    void record(std::vector<uint32_t>&& changes, int32_t block) {
        recorded_ += changes.size();
        if (by_value_built_) {
            by_value_.assign_all(changes, block);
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
        constexpr size_t ahead = 16;
        for (size_t q = 0; q < values.size(); ++q) {
            if (q + ahead < values.size()) by_value_.prefetch(values[q + ahead]);
            if (const int32_t* block = by_value_.find(values[q])) return Hit{q, *block};
        }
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
    }

    std::vector<BlockChanges> arrays_;  // in block order, while streaming
    ResidueMap<int32_t> by_value_;      // value -> latest block, once built
    bool by_value_built_ = false;
    size_t recorded_ = 0;
    size_t streamed_ = 0;
};

}  // namespace eqsolve
