// eq_block_change_tree: the block-change solver with the Tree settings of block_change_variants.hpp.
// Linear in the number of digit candidates of the equation.
#include <iostream>

#include "block_change_solver.hpp"
#include "solver_guard.hpp"

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return eqsolve::run_guarded("eq_block_change_tree", [] { block_change::run<block_change::Tree>(std::cin, std::cout); });
}
