// The one way a solver refuses input it cannot read, or input outside the
// range its arithmetic is safe for: "<program>: <reason>" on standard error,
// exit status 1, no answer. Solvers call refuse_input where they find the
// fault, or throw InputError from deep inside their reading and let
// run_refusing_input turn it into the same message. A reason may quote the
// input, so it is written safely: bytes other than printable ASCII as \xHH,
// and any run of more than 40 bytes without a space or a double quote (a
// long token) cut to its first 32 and "...".
#pragma once

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace solver_common {

inline std::string printable_reason(std::string_view reason) {
    constexpr size_t longest_run = 40, kept_run = 32;
    std::string out;
    size_t run = 0;  // bytes since the last space or double quote
    for (size_t i = 0; i < reason.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(reason[i]);
        if (c == ' ' || c == '"') {
            run = 0;
        } else if (++run > kept_run) {
            size_t end = i;
            while (end < reason.size() && reason[end] != ' ' && reason[end] != '"') ++end;
            if (end - i + kept_run > longest_run) {  // too long: skip to its end
                out += "...";
                i = end - 1;
                continue;
            }
        }
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            constexpr char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Raised for input the program refuses; what() is the reason, without the
// program's name.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void refuse_input(const char* program, std::string_view reason) {
    std::cerr << program << ": " << printable_reason(reason) << '\n';
    std::exit(1);
}

// Runs body(); an InputError it throws becomes the refusal message and
// status 1, otherwise the status is 0.
template <class Body>
int run_refusing_input(const char* program, Body&& body) {
    try {
        body();
    } catch (const InputError& e) {
        std::cerr << program << ": " << printable_reason(e.what()) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace solver_common
