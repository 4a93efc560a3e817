// Strict token reading with positions; see strict_reader.hpp.
#include "strict_reader.hpp"

#include <cstdio>

#include "token_stream.hpp"

namespace judge {

std::string quote_token(std::string_view token) {
    constexpr size_t shown = 40;
    std::string out = "'";
    for (size_t i = 0; i < token.size() && i < shown; ++i) {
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
    throw InputFault("line " + std::to_string(line_) + ", token " + std::to_string(token_ - 1) + ": " + message);
}

void StrictReader::fail_between(const std::string& message) const {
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
    size_t end = text_.find_first_of(" \n", pos_);
    if (end == std::string::npos) end = text_.size();
    return quote_token(std::string_view(text_).substr(pos_, end - pos_));
}

std::string_view StrictReader::read_token(std::string_view what) {
    size_t end = text_.find_first_of(" \n", pos_);
    if (end == std::string::npos) end = text_.size();
    if (end == pos_) fail("expected " + std::string(what) + ", found " + describe_here());
    std::string_view token = std::string_view(text_).substr(pos_, end - pos_);
    pos_ = end;
    ++token_;
    return token;
}

size_t StrictReader::read_choice(std::initializer_list<std::string_view> choices) {
    std::string what;
    for (std::string_view choice : choices) what += (what.empty() ? "" : " or ") + quote_token(choice);
    size_t start = pos_;
    int token = token_;
    std::string_view token_text = read_token(what);
    size_t index = 0;
    for (std::string_view choice : choices) {
        if (token_text == choice) return index;
        ++index;
    }
    pos_ = start;
    token_ = token;
    fail("expected " + what + ", found " + quote_token(token_text));
}

int64_t StrictReader::read_int(std::string_view what, int64_t lo, int64_t hi) {
    std::string range = std::string(what) + " (an integer in " + std::to_string(lo) + ".." + std::to_string(hi) + ")";
    size_t start = pos_;
    int token = token_;
    std::string_view t = read_token(range);
    auto reject = [&](const std::string& why) {
        pos_ = start;
        token_ = token;
        fail("expected " + range + ", found " + quote_token(t) + why);
    };
    std::optional<int64_t> value = parse_canonical_int(t);
    if (!value) reject(" (" + int_token_fault(t) + ")");
    if (*value < lo || *value > hi) reject(" (out of range)");
    return *value;
}

void StrictReader::space() {
    if (pos_ < text_.size() && text_[pos_] == ' ') {
        ++pos_;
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
