// Strict token reading with positions; see strict_reader.hpp.
#include "judge/support/strict_reader.hpp"

#include <cstdio>

#include "judge/support/token_stream.hpp"

namespace judge {

// Walks the text once with pos_, while line_ and token_ say where a fault lies. A read peeks at
// the next token, checks it and only then takes it, so a rejected token is reported under its own
// number. Reads skip no separators: the caller must call space() or end_line() between them, since
// a read that stands on a space or line feed sees an empty token and fails. Messages go through
// quote_token, which keeps stray bytes visible and lengths bounded.
std::string quote_token(std::string_view token) {
    constexpr size_t shown = 40;
    std::string out = "'";
    for (size_t i = 0; i < token.size() && i < shown; ++i) {
        // Without the cast, a byte from 0x80 up could be negative as a char and print as more than
        // two hex digits.
        unsigned char c = static_cast<unsigned char>(token[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    if (token.size() > shown) out += "...";
    return out + "'";
}

void StrictReader::fail(const std::string& message) const {
    throw InputFault("line " + std::to_string(line_) + ", token " + std::to_string(token_) + ": " + message);
}

void StrictReader::fail_last(const std::string& message) const {
    // take() has already counted the token just read, so its number is token_ - 1. Call this
    // before end_line(), which sets the count back to 1.
    throw InputFault("line " + std::to_string(line_) + ", token " + std::to_string(token_ - 1) + ": " + message);
}

void StrictReader::fail_between(const std::string& message) const {
    // With token_ at 1 nothing precedes the fault on this line, so there is no token to name as
    // the one before.
    if (token_ == 1) fail(message);
    throw InputFault("line " + std::to_string(line_) + ", after token " + std::to_string(token_ - 1) + ": " + message);
}

std::string StrictReader::describe_here() const {
    if (pos_ >= text_.size()) return "end of file";
    switch (text_[pos_]) {
        case ' ': return "a space";
        case '\n': return "end of line";
        case '\r': return "a carriage return";
        case '\t': return "a tab";
        default: break;
    }
    return quote_token(peek_token());
}

// Tabs and carriage returns do not end a token: "5\t" is peeked whole, then refused by read_int as
// not an integer.
std::string_view StrictReader::peek_token() const {
    size_t end = pos_;
    while (end < text_.size() && text_[end] != ' ' && text_[end] != '\n') ++end;
    return std::string_view(text_).substr(pos_, end - pos_);
}

void StrictReader::take(std::string_view token) {
    pos_ += token.size();
    ++token_;
}

void StrictReader::reject(const std::string& expected, std::string_view token) const {
    if (token.empty()) fail("expected " + expected + ", found " + describe_here());
    fail("expected " + expected + ", found " + quote_token(token));
}

// The returned view points into text_, so it must not outlive the reader.
std::string_view StrictReader::read_token(std::string_view what) {
    std::string_view token = peek_token();
    if (token.empty()) reject(std::string(what), token);
    take(token);
    return token;
}

size_t StrictReader::read_choice(std::initializer_list<std::string_view> choices) {
    std::string_view token = peek_token();
    size_t index = 0;
    for (std::string_view choice : choices) {
        // An empty token matches no choice, not even an empty one, and so ends in the rejection.
        if (!token.empty() && token == choice) {
            take(token);
            return index;
        }
        ++index;
    }
    reject_choice(choices, token);
}

void StrictReader::reject_choice(std::initializer_list<std::string_view> choices, std::string_view token) const {
    std::string expected;
    for (std::string_view choice : choices) expected += (expected.empty() ? "" : " or ") + quote_token(choice);
    reject(expected, token);
}

int64_t StrictReader::read_int(std::string_view what, int64_t lo, int64_t hi) {
    std::string_view token = peek_token();
    CanonicalInt parsed = parse_canonical_int(token);
    // The fault is tested first because a faulty token carries the value 0, which may lie within
    // the bounds. Noting and taking come after this test, so a refused value leaves no trace in
    // the bound record.
    if (parsed.fault || parsed.value < lo || parsed.value > hi) reject_int(what, lo, hi, token, parsed.fault);
    bounds_.note(what, parsed.value, lo, hi);
    take(token);
    return parsed.value;
}

void StrictReader::reject_int(std::string_view what, int64_t lo, int64_t hi, std::string_view token,
                              const char* fault) const {
    std::string expected = std::string(what) + " (an integer in " + std::to_string(lo) + ".." + std::to_string(hi) + ")";
    if (token.empty()) reject(expected, token);
    fail("expected " + expected + ", found " + quote_token(token) + " (" + (fault ? fault : "out of range") + ")");
}

void StrictReader::space() {
    if (pos_ < text_.size() && text_[pos_] == ' ') {
        ++pos_;
        // A line feed passes here; it is the following read that reports it. A second space or the
        // end of the text fails at once.
        if (pos_ < text_.size() && text_[pos_] != ' ') return;
        fail_between("expected a token after a single space, found " + describe_here());
    }
    fail_between("expected a single space, found " + describe_here());
}

void StrictReader::end_line() {
    if (pos_ < text_.size() && text_[pos_] == '\n') {
        ++pos_;
        ++line_;
        token_ = 1;
        return;
    }
    fail_between("expected a line feed, found " + describe_here());
}

void StrictReader::end_file() {
    if (pos_ != text_.size()) fail("expected end of file, found " + describe_here());
}

// The count must not be negative, as it is cast to size_t for the reserve. With a count of 0 the
// line must be empty.
std::vector<int64_t> read_int_line(StrictReader& in, std::string_view what, int64_t count, int64_t lo, int64_t hi) {
    std::vector<int64_t> values;
    values.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        if (i > 0) in.space();
        values.push_back(in.read_int(what, lo, hi));
    }
    in.end_line();
    return values;
}

}  // namespace judge
