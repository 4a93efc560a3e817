// Reading of the solvers that take the whole test as a token list: the last
// token is V, the one before it is taken to be "=" unseen, and the rest are
// numbers, "*" (skipped) and "+" (new block). V is converted before the
// numbers, so its conversion failure is the one reported first.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "solver_guard.hpp"

namespace eqsolve {

// Every whitespace-separated token up to the end of input.
std::vector<std::string> read_tokens(std::istream& in);

template <class Number>
struct TokenEquation {
    std::vector<std::vector<Number>> blocks;
    int64_t value = 0;  // V
};

// convert(token) is the program's standard conversion (std::stoll or
// std::stoi); its exceptions pass through. Fewer than two tokens leave no
// room for "= V" and raise InputError.
template <class Number, class Convert>
TokenEquation<Number> get_mul_blocks(const std::vector<std::string>& tokens, Convert convert) {
    if (tokens.size() < 2) throw InputError("input holds fewer than two tokens, no \"= V\"");
    TokenEquation<Number> eq;
    eq.value = checked_input(std::stoll(tokens.back()), tokens.back());
    eq.blocks.emplace_back();
    for (size_t k = 0; k + 2 < tokens.size(); ++k) {
        const std::string& token = tokens[k];
        if (token == "+") {
            eq.blocks.emplace_back();
        } else if (token != "*") {
            eq.blocks.back().push_back(static_cast<Number>(checked_input(convert(token), token)));
        }
    }
    return eq;
}

}  // namespace eqsolve
