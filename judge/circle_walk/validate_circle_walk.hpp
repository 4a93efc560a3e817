// The whole of validate_circle_walk behind one call: reads a test on standard
// input and answers as the program does (judge/support/validator_main.hpp).
// Its main makes the call, and so does the fuzzing harness.
#pragma once

namespace judge {

int run_validate_circle_walk();

}  // namespace judge
