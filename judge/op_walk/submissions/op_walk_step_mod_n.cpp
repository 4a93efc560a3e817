// The reference's method (cycles of the round step) on the step reduced
// modulo n first, which leaves every walk as it is. Wrong on purpose: at
// n = 0, which the statement allows (no positions, an empty line), k % n
// divides by zero and the program dies of SIGFPE, as the machine's
// division does. The remainder is taken by remainder_as_the_machine_does,
// since a division by zero is undefined in C++ and an optimiser may do
// anything with it; the verdict is the machine's.
#include <csignal>
#include <cstdint>
#include <iostream>

#include "solvers/op_walk/op_walk_reader.hpp"
#include "solvers/op_walk/op_walk_solver.hpp"

namespace {

int32_t remainder_as_the_machine_does(int32_t k, int32_t n) {
    if (n == 0) std::raise(SIGFPE);
    return k % n;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    op_walk::WalkInput<uint32_t> input = op_walk::read_walk_header<uint32_t>(std::cin);
    input.k = remainder_as_the_machine_does(input.k, input.n);
    op_walk::read_walk_body(std::cin, input);
    for (uint32_t answer : op_walk::solve_op_walk(input)) std::cout << answer << ' ';
    std::cout << '\n';
    return 0;
}
