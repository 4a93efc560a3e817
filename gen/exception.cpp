// Composition of the failure texts: condition only, or message and condition.
#include "gen/exception.hpp"

namespace gen {

Exception::Exception(const std::string& condition)
    : std::runtime_error("Assertion `" + condition + "' failed.") {}

Exception::Exception(const std::string& message, const std::string& condition)
    : std::runtime_error(message + " (assertion `" + condition + "' failed).") {}

}  // namespace gen
