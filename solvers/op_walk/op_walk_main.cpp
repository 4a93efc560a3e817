// Entry of op_walk and op_walk_sync: reads an operation-walk test, writes
// the answer of every start followed by a space, then one line feed.
// Both programs are built from this file; OP_WALK_DEFAULT_STREAMS picks
// the stream set-up below, the one thing in which they differ.
#include <cstdint>
#include <iostream>
#include <string>

#include "input_refusal.hpp"
#include "op_walk_reader.hpp"
#include "op_walk_solver.hpp"

#ifndef OP_WALK_DEFAULT_STREAMS
#error "build with OP_WALK_DEFAULT_STREAMS=0 (op_walk) or 1 (op_walk_sync)"
#endif

namespace op_walk {
namespace {

struct StreamSetup {
    const char* program;
    bool untie;  // unsynchronised streams, cin and cout tied to nothing
};

constexpr StreamSetup stream_setup =
    OP_WALK_DEFAULT_STREAMS ? StreamSetup{"op_walk_sync", false} : StreamSetup{"op_walk", true};

void answer_test() {
    using solver_common::InputError;
    WalkInput<uint32_t> input = read_walk_header<uint32_t>(std::cin);
    if (input.k < 0) throw InputError("k must not be negative, got " + std::to_string(input.k));
    if (input.t < 0) throw InputError("t must not be negative, got " + std::to_string(input.t));
    read_walk_body(std::cin, input);
    for (uint32_t answer : solve_op_walk(input)) std::cout << answer << ' ';
    std::cout << '\n';
}

}  // namespace
}  // namespace op_walk

int main() {
    using op_walk::stream_setup;
    if constexpr (stream_setup.untie) {
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
        std::cout.tie(nullptr);
    }
    return solver_common::run_refusing_input(stream_setup.program, op_walk::answer_test);
}
