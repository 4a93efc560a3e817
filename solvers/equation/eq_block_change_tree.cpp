// eq_block_change_tree: the block-change solver with ordered maps and
// inverses computed where they are used (BlockChangeTree in
// block_change_variants.hpp). Each digit candidate costs a map operation
// logarithmic in the map's size, and each inverse a 30-step exponentiation.
#include <iostream>

#include "solvers/common/input_refusal.hpp"
#include "solvers/equation/block_change_solver.hpp"

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return solver_common::run_refusing_input(
        "eq_block_change_tree", [] { eqsolve::run_block_change<eqsolve::BlockChangeTree>(std::cin, std::cout); });
}
