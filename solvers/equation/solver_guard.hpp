// How the token-reading equation solvers end on input they cannot handle:
// a failed standard conversion (std::stoll / std::stoi) or a number outside
// the range their 64-bit products are safe for ends the run with a message
// on standard error, status 1 and no answer.
#pragma once

#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <string>

namespace eqsolve {

// Raised for input the program refuses; the message names the token.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Numbers and V above this would let a product of a residue and an input
// number leave signed 64 bits (9000000000 * 1000000006 < 2^63); negative
// ones turn the residue steps into unbounded signed differences.
constexpr int64_t INPUT_LIMIT = 9000000000;

inline int64_t checked_input(int64_t x, const std::string& token) {
    if (x < 0 || x > INPUT_LIMIT)
        throw InputError("number outside 0.." + std::to_string(INPUT_LIMIT) + ": " + token);
    return x;
}

// Runs solve(); a conversion's exception or an InputError becomes
// "<program>: <reason>" on standard error and status 1.
template <class Solve>
int run_guarded(const char* program, Solve&& solve) {
    try {
        solve();
        return 0;
    } catch (const std::invalid_argument& e) {
        std::cerr << program << ": invalid argument: " << e.what() << '\n';
    } catch (const std::out_of_range& e) {
        std::cerr << program << ": out of range: " << e.what() << '\n';
    } catch (const InputError& e) {
        std::cerr << program << ": " << e.what() << '\n';
    }
    return 1;
}

}  // namespace eqsolve
