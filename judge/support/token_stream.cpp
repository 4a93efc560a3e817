// Whitespace-separated tokens; see token_stream.hpp.
#include "token_stream.hpp"

#include <charconv>

namespace judge {

namespace {

bool is_space(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\v'; }

}  // namespace

std::optional<std::string_view> TokenStream::next() {
    while (pos_ < text_.size() && is_space(text_[pos_])) ++pos_;
    if (pos_ == text_.size()) return std::nullopt;
    size_t start = pos_;
    while (pos_ < text_.size() && !is_space(text_[pos_])) ++pos_;
    ++count_;
    return text_.substr(start, pos_ - start);
}

std::string int_token_fault(std::string_view token) {
    std::string_view digits = !token.empty() && token[0] == '-' ? token.substr(1) : token;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return "not an integer";
    if (token == "-0") return "negative zero";
    if (digits.size() > 1 && digits[0] == '0') return "leading zero";
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || ptr != token.data() + token.size()) return "beyond 64 bits";
    return "";
}

std::optional<int64_t> parse_canonical_int(std::string_view token) {
    if (!int_token_fault(token).empty()) return std::nullopt;
    int64_t value = 0;
    std::from_chars(token.data(), token.data() + token.size(), value);
    return value;
}

}  // namespace judge
