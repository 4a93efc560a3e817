// Whitespace-separated tokens; see token_stream.hpp.
#include "judge/support/token_stream.hpp"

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

CanonicalInt parse_canonical_int(std::string_view token) {
    // One from_chars pass: it stops at the first byte that is not a digit
    // (after an optional '-') and reports overflow only for an all-digit
    // token, so the shape checks below need no second scan.
    int64_t value = 0;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    if (ec == std::errc::invalid_argument || ptr != end) return {0, "not an integer"};
    if (token == "-0") return {0, "negative zero"};
    std::string_view digits = token[0] == '-' ? token.substr(1) : token;
    if (digits.size() > 1 && digits[0] == '0') return {0, "leading zero"};
    if (ec != std::errc()) return {0, "beyond 64 bits"};
    return {value, nullptr};
}

}  // namespace judge
