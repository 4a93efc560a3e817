// The four block-change programs, each behind one call (its main, and the
// fuzzing harness): one search (block_change_solver.hpp) in the variants of
// block_change_variants.hpp, on unsynchronised, untied streams. Each is
// linear in the number of digit candidates of the equation, by hash lookups
// or, for the tree variant, map operations logarithmic in the map's size.
// A test that cannot be read is refused with a message and status 1.
#pragma once

#include <iostream>

#include "solvers/common/input_refusal.hpp"
#include "solvers/equation/block_change_solver.hpp"

namespace eqsolve {

template <class Variant>
int answer_by_block_change(const char* program) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return solver_common::run_refusing_input(program, [] { run_block_change<Variant>(std::cin, std::cout); });
}

// eq_block_change: 64-bit numbers, hash maps and inverse tables.
inline int run_eq_block_change() { return answer_by_block_change<BlockChangeWide>("eq_block_change"); }

// eq_block_change_int: 32-bit numbers whose cross-block changes may zero a
// leading digit.
inline int run_eq_block_change_int() { return answer_by_block_change<BlockChangeNarrow>("eq_block_change_int"); }

// eq_block_change_int_strict: 32-bit numbers and the leading digit kept.
inline int run_eq_block_change_int_strict() {
    return answer_by_block_change<BlockChangeNarrowStrict>("eq_block_change_int_strict");
}

// eq_block_change_tree: ordered maps, inverses computed where they are used
// (each a 30-step exponentiation).
inline int run_eq_block_change_tree() { return answer_by_block_change<BlockChangeTree>("eq_block_change_tree"); }

}  // namespace eqsolve
