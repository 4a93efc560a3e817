// Fuzzes validate_equation; on every test it accepts, quenby_ok must answer,
// its answer must pass the equation checker as a legal repair or a NO, and it
// must be byte for byte the answer of the plainly written reference search of
// the solver tests (ordered maps, no tables). Both programs run in-process
// through the call their main makes. Linear in the input plus the two
// searches.
#include <cassert>
#include <iostream>
#include <string>

#include "judge/equation/equation_check.hpp"
#include "solvers/equation/tests/plain_reference_search.hpp"
#include "fuzz/support/validated_reference.hpp"

#include "judge/equation/validate_equation.hpp"
#include "solvers/equation/quenby_solver.hpp"

namespace {

// The reference judged against itself (a YES must be a legal repair) and
// against the plain search.
bool judged_sound(const std::string& input, const std::string& answer) {
    if (judge::check_equation(input, answer, answer).verdict != judge::Verdict::accepted) return false;
    judge::EquationTest test = judge::parse_equation_test(input);
    return answer == eqsolve::testing::plain_reference_answer(test.blocks, test.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::check_validated_reference(std::string(reinterpret_cast<const char*>(data), size), "validate_equation",
                                    judge::run_validate_equation, "quenby_ok", eqsolve::run_quenby_ok, judged_sound);
    return 0;
}
