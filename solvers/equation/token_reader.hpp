// Reading of the solvers that take the whole test as a token list: the last
// token is V, the one before it is taken to be "=" unseen, and the rest are
// numbers, "*" (skipped) and "+" (new block). Numbers go through the
// program's standard conversion (std::stoll or std::stoi), so "+5" reads 5
// and "12abc" reads 12; a token it cannot take, or a number outside the
// range the program's arithmetic is safe for, refuses the input, the first
// such token in reading order named. Linear in the input.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "solvers/common/input_refusal.hpp"

namespace eqsolve {

using solver_common::InputError;

// Numbers and V above this would let a product of a residue and an input
// number leave signed 64 bits (9000000000 * 1000000006 < 2^63); negative
// ones turn the residue steps into unbounded signed differences.
constexpr int64_t INPUT_LIMIT = 9000000000;

// Every whitespace-separated token up to the end of input.
std::vector<std::string> read_tokens(std::istream& in);

// The number as the token writes it: what the standard conversion reads
// (sign and digits), for messages.
std::string written_number(const std::string& token);

// convert(token) as a Number in 0..min(INPUT_LIMIT, largest Number); `what`
// names the token in the refusal ("a number", "the claimed value").
template <class Number, class Convert>
Number checked_number(const std::string& token, Convert convert, const char* what) {
    constexpr int64_t limit = std::min<int64_t>(INPUT_LIMIT, std::numeric_limits<Number>::max());
    auto outside = [&] {
        return InputError(std::string(what) + " " + written_number(token) + " is outside 0.." + std::to_string(limit));
    };
    int64_t x = 0;
    try {
        x = convert(token);
    } catch (const std::invalid_argument&) {
        throw InputError("expected " + std::string(what) + ", found \"" + token + "\"");
    } catch (const std::out_of_range&) {
        throw outside();
    }
    if (x < 0 || x > limit) throw outside();
    return static_cast<Number>(x);
}

template <class Number>
struct TokenEquation {
    std::vector<std::vector<Number>> blocks;
    int64_t value = 0;  // V
};

// convert(token) is the program's standard conversion of a number of the
// left side; V is always read with std::stoll.
template <class Number, class Convert>
TokenEquation<Number> get_mul_blocks(const std::vector<std::string>& tokens, Convert convert) {
    TokenEquation<Number> eq;
    eq.blocks.emplace_back();
    for (size_t k = 0; k + 2 < tokens.size(); ++k) {
        const std::string& token = tokens[k];
        if (token == "+") {
            eq.blocks.emplace_back();
        } else if (token != "*") {
            eq.blocks.back().push_back(checked_number<Number>(token, convert, "a number"));
        }
    }
    // Too short for "= V": the input ends where the reference reader would
    // next look for something.
    if (tokens.empty()) throw InputError("the input ends where a number was expected");
    if (tokens.size() == 1) {
        if (tokens[0] != "+" && tokens[0] != "*") checked_number<Number>(tokens[0], convert, "a number");
        throw InputError("the input ends before \"=\"");
    }
    eq.value = checked_number<int64_t>(tokens.back(), [](const std::string& t) { return std::stoll(t); },
                                       "the claimed value");
    return eq;
}

}  // namespace eqsolve
