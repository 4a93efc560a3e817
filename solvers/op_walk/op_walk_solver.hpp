// op_walk and op_walk_sync, each behind one call (its main, and the fuzzing
// harnesses): read an operation-walk test, write the answer of every start
// followed by a space, then one line feed, answered by the cycles of the
// round step (op_walk_answers.hpp). The two differ only in the stream set-up:
// op_walk unsynchronised and untied, op_walk_sync the default streams.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>

#include "solvers/common/input_refusal.hpp"
#include "solvers/op_walk/op_walk_reader.hpp"
#include "solvers/op_walk/op_walk_answers.hpp"

namespace op_walk {

inline void answer_test() {
    using solver_common::InputError;
    WalkInput<uint32_t> input = read_walk_header<uint32_t>(std::cin);
    if (input.k < 0) throw InputError("k must not be negative, got " + std::to_string(input.k));
    if (input.t < 0) throw InputError("t must not be negative, got " + std::to_string(input.t));
    read_walk_body(std::cin, input);
    for (uint32_t answer : solve_op_walk(input)) std::cout << answer << ' ';
    std::cout << '\n';
}

inline int run_op_walk() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);
    return solver_common::run_refusing_input("op_walk", answer_test);
}

inline int run_op_walk_sync() { return solver_common::run_refusing_input("op_walk_sync", answer_test); }

}  // namespace op_walk
