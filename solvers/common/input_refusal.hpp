// The one way a solver refuses input it cannot read, or input outside the
// range its arithmetic is safe for: "<program>: <reason>" on standard error,
// exit status 1, no answer. Solvers call refuse_input where they find the
// fault, or throw InputError from deep inside their reading and let
// run_refusing_input turn it into the same message.
#pragma once

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace solver_common {

// Raised for input the program refuses; what() is the reason, without the
// program's name.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void refuse_input(const char* program, std::string_view reason) {
    std::cerr << program << ": " << reason << '\n';
    std::exit(1);
}

// Runs body(); an InputError it throws becomes the refusal message and
// status 1, otherwise the status is 0.
template <class Body>
int run_refusing_input(const char* program, Body&& body) {
    try {
        body();
    } catch (const InputError& e) {
        std::cerr << program << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace solver_common
