// Turns a solver's std::exit into an exception the harness catches, so that a
// refusal through exit ends one run instead of the fuzzing process (which
// libFuzzer would count as a crash). Include after every standard header the
// solver source uses and right before that source: from here on the word
// `exit` names the hook. Only status 1 (a refusal) is expected; the harness
// checks it. Throwing is sound here because the solvers' exit calls sit in
// ordinary functions (no noexcept, no destructor), so unwinding frees what a
// real exit would have left to the system.
#pragma once

#include <cstdlib>

#include "console.hpp"

// The solvers write std::exit: the hook must be reachable under that name.
namespace std {
[[noreturn]] inline void fuzz_exit_hook(int status) { throw ::fuzz::ExitCalled{status}; }
}  // namespace std

#define exit fuzz_exit_hook
