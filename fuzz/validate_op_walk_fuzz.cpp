// Fuzzes validate_op_walk; on every test it accepts, op_walk must answer
// with one 30-bit value per start (n numbers, each followed by a space, then
// a line feed). Both run in-process through the call their main makes.
// O(input + 30 * n * (m + 1)) per run.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "fuzz/support/validated_reference.hpp"

#include "judge/op_walk/validate_op_walk.hpp"
#include "solvers/op_walk/op_walk_solver.hpp"

namespace {

bool one_value_per_start(const std::string& input, const std::string& answer) {
    long long n = std::atoll(input.c_str());
    return fuzz::integers_then_line_feed(answer, n, 0, (1LL << 30) - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::check_validated_reference(std::string(reinterpret_cast<const char*>(data), size), "validate_op_walk",
                                    judge::run_validate_op_walk, "op_walk", op_walk::run_op_walk, one_value_per_start);
    return 0;
}
