// Judging of an equation answer. The problem has many correct answers, so an
// output is judged on its own: it must be well formed, agree with the
// reference on YES or NO, and for YES list a legal repair under which the
// equation holds modulo 1000000007. Linear in the test's size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "equation/answer.hpp"
#include "equation/equation.hpp"
#include "judge/support/checker_frame.hpp"

namespace judge {

struct EquationTest {
    equation::Blocks blocks;
    int64_t value = 0;
};

struct EquationAnswer {
    bool yes = false;
    int64_t count = 0;  // as written; changes are read only for 0..2
    std::vector<equation::Change> changes;
};

// Throws std::runtime_error when the text is not an equation test line.
EquationTest parse_equation_test(const std::string& text);

// The answer, or the reason why the text is not one.
struct ParsedAnswer {
    std::optional<EquationAnswer> answer;
    std::string fault;
};
ParsedAnswer parse_equation_answer(const std::string& text);

// Why the YES answer is not a legal repair of the test; nothing when it is.
std::optional<std::string> repair_fault(const EquationTest& test, const EquationAnswer& answer);

Outcome check_equation(const std::string& input, const std::string& answer, const std::string& output);

}  // namespace judge
