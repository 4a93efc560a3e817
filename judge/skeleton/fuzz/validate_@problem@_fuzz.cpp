// Fuzzes validate_@problem@; on every test it accepts, the reference
// @problem@ must answer with one integer and a line feed. Both run in-process
// through the call their main makes. Linear in the input.
#include <climits>
#include <string>

#include "fuzz/support/validated_reference.hpp"

#include "judge/@problem@/validate_@problem@.hpp"
#include "solvers/@problem@/@problem@_solver.hpp"

namespace {

bool one_number(const std::string&, const std::string& answer) {
    return answer.size() >= 2 && answer.back() == '\n' &&
           fuzz::integers_then_line_feed(answer.substr(0, answer.size() - 1) + " \n", 1, LLONG_MIN, LLONG_MAX);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::check_validated_reference(std::string(reinterpret_cast<const char*>(data), size), "validate_@problem@",
                                    judge::run_validate_@problem@, "@problem@", @problem@::run_@problem@, one_number);
    return 0;
}
