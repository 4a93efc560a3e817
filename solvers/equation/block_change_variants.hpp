// The four block-change programs differ only in the points of this table
// (each variant states what it changes against eq_block_change's BlockChangeWide);
// block_change_solver.hpp is their one search. Widths affect storage and the
// conversion of number tokens; every product is still formed in 64 bits.
#pragma once

#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <map>
#include <string>

#include "equation/digit_changes.hpp"

namespace eqsolve {

template <class Key, class Value>
using HashMap = __gnu_pbds::gp_hash_table<Key, Value>;
template <class Key, class Value>
using TreeMap = std::map<Key, Value>;

struct BlockChangeWide {  // eq_block_change
    using Number = int64_t;
    static Number convert(const std::string& token) { return std::stoll(token); }
    using DeltaKey = int64_t;     // key of the cross-block map; change_info.delta
    using RatioKey = int32_t;     // key of the in-block map
    using RatioValue = int32_t;   // new value stored in the in-block map
    template <class K, class V>
    using Map = HashMap<K, V>;
    static constexpr auto candidate_leading = equation::LeadingDigit::nonzero;
    static constexpr int change_12_limit = 2;
    static constexpr bool checks_first = true;
    static constexpr bool inverse_tables = true;
};

struct BlockChangeNarrow : BlockChangeWide {  // eq_block_change_int
    using Number = int32_t;
    static Number convert(const std::string& token) { return std::stoi(token); }
    using DeltaKey = int32_t;
    // Only the cross-block search's candidates; the in-block search keeps
    // the leading digit non-zero in every variant.
    static constexpr auto candidate_leading = equation::LeadingDigit::any;
};

struct BlockChangeNarrowStrict : BlockChangeNarrow {  // eq_block_change_int_strict
    static constexpr auto candidate_leading = equation::LeadingDigit::nonzero;
};

struct BlockChangeTree : BlockChangeWide {  // eq_block_change_tree
    using RatioKey = int64_t;
    using RatioValue = int64_t;
    template <class K, class V>
    using Map = TreeMap<K, V>;
    static constexpr int change_12_limit = 3;
    static constexpr bool checks_first = false;
    // Every inverse is a fresh exponentiation where it is used.
    static constexpr bool inverse_tables = false;
};

}  // namespace eqsolve
