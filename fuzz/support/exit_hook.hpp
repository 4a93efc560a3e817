// Turns the solvers' refusal by std::exit (solver_common::refuse_input, the
// one exit call in the solvers) into an exception the harness catches, so a
// refusal ends one run instead of the fuzzing process (which libFuzzer would
// count as a crash). The hook reaches input_refusal.hpp alone: include this
// header before any solver source or header, so that it is the first to
// include input_refusal.hpp. Only status 1 (a refusal) is expected; the
// harness checks it. Throwing is sound because refuse_input is an ordinary
// function (no noexcept, no destructor), so unwinding frees what a real exit
// would have left to the system.
#pragma once

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "fuzz/support/console.hpp"

// input_refusal.hpp writes std::exit: the hook must be reachable under that
// name.
namespace std {
[[noreturn]] inline void fuzz_exit_hook(int status) { throw ::fuzz::ExitCalled{status}; }
}  // namespace std

#define exit fuzz_exit_hook
#include "solvers/common/input_refusal.hpp"
#undef exit
