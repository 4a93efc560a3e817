// The whole of op_walk and op_walk_sync behind one call: reads an
// operation-walk test, writes the answer of every start followed by a
// space, then one line feed. The two programs differ only in the stream
// set-up they pass (op_walk_main.cpp); the fuzzing harnesses call it too.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>

#include "solvers/common/input_refusal.hpp"
#include "solvers/op_walk/op_walk_reader.hpp"
#include "solvers/op_walk/op_walk_solver.hpp"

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

struct StreamSetup {
    const char* program;
    bool untie;  // unsynchronised streams, cin and cout tied to nothing
};

inline int run_op_walk(StreamSetup setup) {
    if (setup.untie) {
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
        std::cout.tie(nullptr);
    }
    return solver_common::run_refusing_input(setup.program, answer_test);
}

}  // namespace op_walk
