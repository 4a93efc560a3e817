/*
 * Splits the input into words and cuts out of a word the number that a refusal message quotes.
 */
#include "solvers/equation/token_reader.hpp"

#include <cctype>
#include <istream>

namespace eqsolve {

std::vector<std::string> read_tokens(std::istream& in) {
    std::vector<std::string> tokens;
    std::string token;
    while (in >> token) tokens.push_back(std::move(token));
    return tokens;
}

std::string written_number(const std::string& token) {
    size_t start = 0;
    while (start < token.size() && std::isspace(static_cast<unsigned char>(token[start]))) ++start;
    size_t end = start;
    // At most one sign is taken, so "-12abc" gives "-12" and "abc" gives an empty string.
    if (end < token.size() && (token[end] == '+' || token[end] == '-')) ++end;
    while (end < token.size() && std::isdigit(static_cast<unsigned char>(token[end]))) ++end;
    return token.substr(start, end - start);
}

}  // namespace eqsolve
