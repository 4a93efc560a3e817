// The common frame of the validators: the whole standard input goes through
// a strict reader; the input is valid when the body returns without a fault.
// Exit status 0 for a valid input, else 1 with "<name>: line L, token T:
// <fault>" on standard error; built with VALIDATOR_EXIT_CODES_PACKAGE, the
// statuses are 42 and 43, as contest packages expect. With the environment
// variable VALIDATOR_BOUNDS set (kit builds only), a valid input's bound
// coverage goes to standard output (bound_record.hpp).
#pragma once

#include <functional>

#include "judge/support/strict_reader.hpp"

namespace judge {

int run_validator(const char* name, const std::function<void(StrictReader&)>& body);

}  // namespace judge
