// The value changes that one-digit changes of earlier blocks can make, each
// under the latest block that makes it, for the pair search across blocks.
//
// Fresh memory is what large inputs pay most for, and the usual test has
// one huge block followed by a few small ones: millions of recorded changes
// against a few thousand lookups. So the changes are kept as one plain
// array per block, and a block's lookups are answered by streaming those
// arrays against a small table of the lookups. Once streaming has cost more
// than a few passes over everything recorded (many blocks with many
// lookups), the arrays go into one set of the values recorded and lookups
// become direct; the set says whether a value was recorded, and the search
// finds the latest block that recorded it when it answers. The set is a
// hash set while it is small and one bit per residue once it is large: the
// bits cost a fresh page for nearly every value until most pages hold one.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "equation/equation.hpp"
#include "solvers/equation/residue_map.hpp"

namespace eqsolve {

class RecordedChanges {
public:
    // A hit found in the one table names no block: the caller finds the
    // latest block that recorded the value (once, for the answer).
    static constexpr int32_t LATEST_UNKNOWN = -1;

    struct Hit {
        size_t index;   // the first lookup, in the order given, that was recorded
        int32_t block;  // the latest block that recorded it, or LATEST_UNKNOWN
    };

    bool empty() const { return recorded_ == 0; }

    // True when lookups go straight to one table, so that contains()
    // answers them one at a time in any order; else first_recorded streams
    // them. Moves everything into the table once streaming has cost enough.
    bool direct() {
        if (!direct_ && recorded_ > 0 && streamed_ + recorded_ > STREAM_PASSES * recorded_) go_direct();
        return direct_;
    }

    // Grows whenever a value is recorded for the first time (when direct())
    // in the range of a watched value: a lookup of a watched value that
    // missed still misses while it stays the same.
    size_t version() const { return version_; }
    void watch(uint32_t value) { set_coarse(watched_, value); }

    // Whether some block recorded the value; only when direct(). The coarse
    // bits answer most misses from the cache; the set is read only when
    // the value's range holds a recorded value, after the queued values
    // went in.
    bool contains(uint32_t value) {
        if (!coarse(value)) return false;
        if (!bits_) return small_set_.find(value) != nullptr;
        if (!queued_.empty()) apply_queued();
        return bits_[value / 64] >> (value % 64) & 1;
    }
    // Hints the cache that contains(value) comes soon.
    void prefetch(uint32_t value) const {
        if (!coarse(value)) return;
        if (bits_) __builtin_prefetch(&bits_[value / 64]);
        else small_set_.prefetch(value);
    }

    // The first of the values (in the order given) that some block recorded.
    std::optional<Hit> first_recorded(std::span<const uint32_t> values) {
        if (recorded_ == 0 || values.empty()) return std::nullopt;
        return direct() ? look_up(values) : stream(values);
    }

    // Records the changes of `block`, a later block than all recorded so far.
    void record(std::vector<uint32_t>&& changes, int32_t block) {
        recorded_ += changes.size();
        if (direct_ && !bits_) {
            for (uint32_t value : changes) {
                set_coarse(coarse_, value);
                size_t before = small_set_.size();
                small_set_.assign(value, {});
                if (small_set_.size() != before && coarse_bit(watched_, value)) ++version_;
            }
            if (small_set_.size() > SMALL_SET_LIMIT) build_bits();
        } else if (bits_) {
            for (uint32_t value : changes) {
                set_coarse(coarse_, value);
                if (coarse_bit(watched_, value)) {
                    uint64_t& word = bits_[value / 64];
                    uint64_t bit = uint64_t{1} << (value % 64);
                    if ((word & bit) == 0) ++version_;
                    word |= bit;
                } else {
                    queued_.push_back(value);
                }
            }
            if (queued_.size() >= QUEUE_LIMIT) apply_queued();
        } else {
            arrays_.push_back({std::move(changes), block});
        }
    }

private:
    static constexpr size_t STREAM_PASSES = 8;
    static constexpr int FILTER_BITS = 18;
    // One coarse bit per 2^COARSE_SHIFT residues (32 KB in all), set where
    // any value of its range is recorded: recorded changes tend to lie in
    // a few ranges (small multiples of small complements) and the values
    // looked up elsewhere, so most lookups end here.
    static constexpr int COARSE_SHIFT = 12;
    static bool coarse_bit(const std::vector<uint64_t>& bits, uint32_t value) {
        return bits[value >> COARSE_SHIFT >> 6] >> (value >> COARSE_SHIFT & 63) & 1;
    }
    static void set_coarse(std::vector<uint64_t>& bits, uint32_t value) {
        bits[value >> COARSE_SHIFT >> 6] |= uint64_t{1} << (value >> COARSE_SHIFT & 63);
    }
    bool coarse(uint32_t value) const { return coarse_bit(coarse_, value); }
    static size_t filter_bucket(uint32_t value) { return (value * 0x9E3779B1u) >> (32 - FILTER_BITS); }

    struct BlockChanges {
        std::vector<uint32_t> values;
        int32_t block;
    };

    std::optional<Hit> look_up(std::span<const uint32_t> values) {
        for (size_t q = 0; q < values.size(); ++q)
            if (contains(values[q])) return Hit{q, LATEST_UNKNOWN};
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

    void go_direct() {
        direct_ = true;
        for (BlockChanges& changes : arrays_) record(std::move(changes.values), changes.block);
        std::vector<BlockChanges>().swap(arrays_);
    }

    // One bit per residue (125 MB, of which only the pages holding recorded
    // values are ever touched: calloc leaves the rest unmapped). Whether a
    // value is recorded is all the search needs until it answers, and
    // marking a value that is already there writes nothing new, so
    // millions of blocks that record the same few changes cost a bit test
    // each instead of a table update. The small set's values go in as one
    // batch (they are counted for the version already). The set gives way
    // once it outgrows the cache (131,072 values, half a megabyte): from
    // then on its lookups miss as often as the bits' and cost more.
    static constexpr size_t SMALL_SET_LIMIT = size_t{1} << 17;
    void build_bits() {
        constexpr size_t words = (equation::MOD + 63) / 64;  // every residue
        bits_.reset(static_cast<uint64_t*>(std::calloc(words, sizeof(uint64_t))));
        if (!bits_) throw std::bad_alloc();
        small_set_.for_each([this](uint32_t value, NoValue) { queued_.push_back(value); });
        small_set_ = ResidueSet();
        apply_queued();
    }

    // Values outside the watched ranges go into the table in batches,
    // sorted by their range first (one counting pass), so that the table is
    // written in address order rather than at random: millions of value
    // changes scattered over a table far larger than the cache cost a
    // cache and page miss each otherwise. Nothing reads the table in their
    // ranges before they are in (contains), and they never count for the
    // version (not watched, or counted in the small set).
    static constexpr size_t QUEUE_LIMIT = size_t{1} << 16;
    static constexpr int SORT_SHIFT = 18;  // 2^18 residues: 32 KB of the table per range
    void apply_queued() {
        constexpr size_t ranges = (static_cast<size_t>(equation::MOD) >> SORT_SHIFT) + 1;
        if (queued_.size() < ranges) {  // too few to pay for a pass over the ranges
            for (uint32_t value : queued_) bits_[value / 64] |= uint64_t{1} << (value % 64);
        } else {
            range_starts_.assign(ranges + 1, 0);
            for (uint32_t value : queued_) ++range_starts_[(value >> SORT_SHIFT) + 1];
            for (size_t r = 0; r < ranges; ++r) range_starts_[r + 1] += range_starts_[r];
            sorted_.resize(queued_.size());
            for (uint32_t value : queued_) sorted_[range_starts_[value >> SORT_SHIFT]++] = value;
            for (uint32_t value : sorted_) bits_[value / 64] |= uint64_t{1} << (value % 64);
        }
        queued_.clear();
    }

    struct Free {
        void operator()(uint64_t* p) const { std::free(p); }
    };

    std::vector<BlockChanges> arrays_;    // in block order, while streaming
    bool direct_ = false;
    ResidueSet small_set_;                // the recorded values once direct, while few
    std::unique_ptr<uint64_t[], Free> bits_;  // the recorded values once many
    static constexpr size_t COARSE_WORDS = ((equation::MOD >> COARSE_SHIFT) >> 6) + 1;
    std::vector<uint64_t> coarse_ = std::vector<uint64_t>(COARSE_WORDS, 0);   // ranges with a recorded value
    std::vector<uint64_t> watched_ = std::vector<uint64_t>(COARSE_WORDS, 0);  // ranges with a watched value
    std::vector<uint32_t> queued_;        // recorded, not yet in the table
    std::vector<uint32_t> range_starts_, sorted_;
    size_t recorded_ = 0;
    size_t streamed_ = 0;
    size_t version_ = 0;
};

}  // namespace eqsolve
