// Fuzzes validate_@problem@; on every test it accepts, the reference
// @problem@ must answer (status 0, something on standard output, nothing on
// standard error). Both run in-process through the call their main makes.
// A property of the answer's shape belongs in answered_in_shape.
#include <string>

#include "fuzz/support/validated_reference.hpp"

#include "judge/@problem@/validate_@problem@.hpp"
#include "solvers/@problem@/@problem@_solver.hpp"

namespace {

bool answered_in_shape(const std::string&, const std::string& answer) { return !answer.empty(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::check_validated_reference(std::string(reinterpret_cast<const char*>(data), size), "validate_@problem@",
                                    judge::run_validate_@problem@, "@problem@", @problem@::run_@problem@,
                                    answered_in_shape);
    return 0;
}
