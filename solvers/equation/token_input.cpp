/*
 * Splits a stream into whitespace-separated tokens, giving an empty list for blank input.
 */
#include "token_input.hpp"

#include <istream>

namespace eqsolve {

std::vector<std::string> read_tokens(std::istream& in) {
    std::vector<std::string> tokens;
    std::string token;
    while (in >> token) tokens.push_back(std::move(token));
    return tokens;
}

}  // namespace eqsolve
