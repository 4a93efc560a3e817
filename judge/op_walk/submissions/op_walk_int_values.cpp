// The reference's method (cycles of the round step) behind a reading of
// its own. Wrong on purpose: the values are read into a 32-bit int, as if
// they were below 2^31; a value from 2^31 on fails the stream's extraction
// (the stream then keeps failing), so every later value reads as 0 and
// every word as empty. Tests whose values keep below 2^31 accept it.
#include <cstdint>
#include <iostream>
#include <string>

#include "solvers/op_walk/op_walk_solver.hpp"

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    op_walk::WalkInput<uint32_t> input;
    std::cin >> input.n >> input.m >> input.k >> input.t;
    for (int32_t i = 0; i < input.n; ++i) {
        int value = 0;
        std::cin >> value;
        input.values.push_back(static_cast<uint32_t>(value));
    }
    for (int32_t l = 0; l < input.m; ++l) {
        std::string word;
        std::cin >> word;
        input.words.push_back(word);
    }
    for (uint32_t answer : op_walk::solve_op_walk(input)) std::cout << answer << ' ';
    std::cout << '\n';
    return 0;
}
