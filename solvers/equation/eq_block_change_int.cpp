// eq_block_change_int: the block-change solver with 32-bit numbers whose
// cross-block changes may zero a leading digit (BlockChangeNarrow in
// block_change_variants.hpp). Linear in the number of digit candidates of
// the equation (hash lookups).
#include <iostream>

#include "solvers/common/input_refusal.hpp"
#include "solvers/equation/block_change_solver.hpp"

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return solver_common::run_refusing_input(
        "eq_block_change_int", [] { eqsolve::run_block_change<eqsolve::BlockChangeNarrow>(std::cin, std::cout); });
}
