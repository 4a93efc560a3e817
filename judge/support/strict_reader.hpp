// Reads a text held in memory under an exact layout: tokens separated by
// single spaces, every line ended by one line feed, nothing after the last
// line. Each read is linear in the token's length; every fault is raised as
// an InputFault naming its line and the number of the token on that line.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "judge/support/bound_record.hpp"

namespace judge {

struct InputFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class StrictReader {
public:
    explicit StrictReader(std::string text) : text_(std::move(text)) {}

    // A canonical decimal integer in [lo, hi]: an optional '-', no '+', no
    // leading zeros, no "-0". `what` names the value in the fault message.
    int64_t read_int(std::string_view what, int64_t lo, int64_t hi);
    // A non-empty run of bytes up to the next space, line feed or end.
    std::string_view read_token(std::string_view what);
    // One of the given tokens; returns its index in the list.
    size_t read_choice(std::initializer_list<std::string_view> choices);

    void space();     // exactly one ' ' between two tokens
    void end_line();  // the line feed that ends a line
    void end_file();  // nothing may follow

    // A bounded quantity the input implies rather than holds (a count, a
    // product of two values), recorded with the values read.
    void note_bound(std::string_view what, int64_t value, int64_t lo, int64_t hi) { bounds_.note(what, value, lo, hi); }
    // Every value read by read_int, and every note_bound, with its bounds.
    const BoundRecord& bounds() const { return bounds_; }

    [[noreturn]] void fail(const std::string& message) const;
    // A fault of the token just read, such as a bound between two values.
    [[noreturn]] void fail_last(const std::string& message) const;

private:
    // The run of bytes up to the next space, line feed or end; empty when
    // one of those is next. take() moves past it.
    std::string_view peek_token() const;
    void take(std::string_view token);

    // Fault messages are built only here, off the path of a valid input.
    [[noreturn, gnu::cold]] void reject(const std::string& expected, std::string_view token) const;
    [[noreturn, gnu::cold]] void reject_choice(std::initializer_list<std::string_view> choices,
                                               std::string_view token) const;
    [[noreturn, gnu::cold]] void reject_int(std::string_view what, int64_t lo, int64_t hi, std::string_view token,
                                            const char* fault) const;

    std::string describe_here() const;
    // A fault between tokens: names the token it follows.
    [[noreturn]] void fail_between(const std::string& message) const;

    std::string text_;
    size_t pos_ = 0;
    int line_ = 1;
    int token_ = 1;  // number of the next token on the current line
    BoundRecord bounds_;
};

// `count` integers in [lo, hi] on one line, single spaces between them,
// and the line feed that ends the line.
std::vector<int64_t> read_int_line(StrictReader& in, std::string_view what, int64_t count, int64_t lo, int64_t hi);

// Shows a token in a message: printable bytes as they are, others escaped,
// long tokens cut short.
std::string quote_token(std::string_view token);

}  // namespace judge
