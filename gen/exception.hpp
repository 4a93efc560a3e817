// The failure object of the generator runtime. Every check raises an
// Exception whose text names the failed condition and, for checks meant for
// the user, says what went wrong. Nothing in the runtime catches it.
#pragma once

#include <stdexcept>
#include <string>

namespace gen {

class Exception : public std::runtime_error {
public:
    // Text: "Assertion `<condition>' failed."
    explicit Exception(const std::string& condition);
    // Text: "<message> (assertion `<condition>' failed)."
    Exception(const std::string& message, const std::string& condition);
};

// Raised only by the pattern parser's internal consistency checks.
class InternalException : public Exception {
public:
    explicit InternalException(const std::string& condition) : Exception(condition) {}
};

}  // namespace gen
