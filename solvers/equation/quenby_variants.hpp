// The two programs of the reference design differ only in these policies,
// which the search of quenby_solver.hpp is built with: QuenbyReference for
// quenby_ok, QuenbyWithoutCountRules for quenby_tl45.
#pragma once

#include <cassert>
#include <cstdint>
#include <span>

#include "equation/equation.hpp"

namespace eqsolve {

struct QuenbyReference {  // quenby_ok
    // The largest value a changed number may take.
    static constexpr int64_t largest_new_value = equation::MAX_VALUE;
    // Only the first two copies of a value are searched (the first copy in
    // the one-zero case): later copies give the same results.
    static constexpr bool count_rule = true;
    // Nothing after the last block reads its one-digit changes.
    static constexpr bool record_last_block = false;
    // A block of one number has no in-block pair.
    static constexpr bool pair_search_in_single_number_block = false;
    using BlockArgument = std::span<const int64_t>;
    // Every recorded value change came from a one-digit change of the block
    // it names, so the recovery always finds one.
    [[noreturn]] static void no_change_matches() {
        assert(false);
        __builtin_trap();
    }
};

// Every copy of a repeated value is searched, which makes a block of many
// equal numbers very slow, and in a block without zeros a later copy can be
// the one named.
struct QuenbyWithoutCountRules {  // quenby_tl45
    static constexpr int64_t largest_new_value = equation::MAX_VALUE;
    static constexpr bool count_rule = false;
    static constexpr bool record_last_block = true;
    static constexpr bool pair_search_in_single_number_block = true;
    using BlockArgument = equation::Block;  // the recovery works on a copy
    [[noreturn]] static void no_change_matches() {
        assert(false);
        __builtin_trap();
    }
};

}  // namespace eqsolve
