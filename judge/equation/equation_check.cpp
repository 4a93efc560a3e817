// Equation answer judging; see equation_check.hpp.
#include "equation_check.hpp"

#include <stdexcept>
#include <unordered_set>

#include "strict_reader.hpp"
#include "token_stream.hpp"

namespace judge {

namespace {

using equation::MAX_VALUE;

// Digit positions in which two numbers of the same digit count differ.
int differing_digits(int64_t a, int64_t b) {
    int count = 0;
    for (; a > 0 || b > 0; a /= 10, b /= 10) count += a % 10 != b % 10;
    return count;
}

// The number at each 1-based position, in a flat list.
std::vector<int64_t> flatten(const equation::Blocks& blocks) {
    std::vector<int64_t> numbers;
    for (const auto& block : blocks) numbers.insert(numbers.end(), block.begin(), block.end());
    return numbers;
}

}  // namespace

EquationTest parse_equation_test(const std::string& text) {
    TokenStream tokens(text);
    EquationTest test;
    test.blocks.emplace_back();
    auto number = [&](const char* what) {
        auto token = tokens.next();
        if (!token) throw std::runtime_error(std::string("test ends where ") + what + " belongs");
        CanonicalInt parsed = parse_canonical_int(*token);
        if (parsed.fault) throw std::runtime_error(std::string("test has ") + quote_token(*token) + " where " + what + " belongs");
        return parsed.value;
    };
    for (;;) {
        test.blocks.back().push_back(number("a number"));
        auto op = tokens.next();
        if (!op) throw std::runtime_error("test ends before '='");
        if (*op == "=") break;
        if (*op == "+") test.blocks.emplace_back();
        else if (*op != "*") throw std::runtime_error("test has " + quote_token(*op) + " where an operator belongs");
    }
    test.value = number("the value V");
    if (tokens.next()) throw std::runtime_error("test has tokens after V");
    return test;
}

ParsedAnswer parse_equation_answer(const std::string& text) {
    TokenStream tokens(text);
    auto word = tokens.next();
    if (!word) return {std::nullopt, "empty output"};
    if (*word != "YES" && *word != "NO") return {std::nullopt, "expected YES or NO, found " + quote_token(*word)};
    EquationAnswer answer;
    answer.yes = *word == "YES";
    auto integer = [&]() -> std::optional<int64_t> {
        auto token = tokens.next();
        if (!token) return std::nullopt;
        CanonicalInt parsed = parse_canonical_int(*token);
        if (parsed.fault) return std::nullopt;
        return parsed.value;
    };
    if (answer.yes) {
        auto count = integer();
        if (!count || *count < 0) return {std::nullopt, "expected the count of changed numbers after YES"};
        answer.count = *count;
        if (*count > 2) return {answer, ""};
        for (int64_t i = 0; i < *count; ++i) {
            auto position = integer();
            auto value = position ? integer() : std::nullopt;
            if (!position || !value)
                return {std::nullopt, "expected a position and a value on change line " + std::to_string(i + 1)};
            answer.changes.push_back({*position, *value});
        }
    }
    if (tokens.next()) return {std::nullopt, "extra output after the answer"};
    return {answer, ""};
}

std::optional<std::string> repair_fault(const EquationTest& test, const EquationAnswer& answer) {
    if (answer.count > 2) return "changes " + std::to_string(answer.count) + " numbers; at most two may change";
    std::vector<int64_t> numbers = flatten(test.blocks);
    std::vector<int64_t> repaired = numbers;
    std::unordered_set<int64_t> seen;
    const int64_t n = static_cast<int64_t>(numbers.size());
    for (const NumberChange& change : answer.changes) {
        std::string which = "number " + std::to_string(change.position);
        if (change.position < 1 || change.position > n)
            return "position " + std::to_string(change.position) + " is outside 1.." + std::to_string(n);
        if (!seen.insert(change.position).second) return which + " is listed twice";
        int64_t old_value = numbers[change.position - 1];
        if (change.value < 0 || change.value > MAX_VALUE)
            return which + " becomes " + std::to_string(change.value) + ", outside 0..1000000006";
        if (change.value == old_value) return which + " is listed with its old value " + std::to_string(old_value);
        if (equation::get_number_len(change.value) != equation::get_number_len(old_value))
            return which + " changes its digit count: " + std::to_string(old_value) + " -> " + std::to_string(change.value);
        int digits = differing_digits(old_value, change.value);
        int allowed = answer.changes.size() == 1 ? 2 : 1;
        if (digits > allowed)
            return which + " changes in " + std::to_string(digits) + " digits (" + std::to_string(old_value) + " -> " +
                   std::to_string(change.value) + "); at most " + std::to_string(allowed) + " with " +
                   std::to_string(answer.changes.size()) + " changed numbers";
        repaired[change.position - 1] = change.value;
    }
    equation::Blocks blocks = test.blocks;
    size_t k = 0;
    for (auto& block : blocks)
        for (auto& number : block) number = repaired[k++];
    int64_t value = equation::eval(blocks);
    if (value != test.value)
        return "the repaired left side is " + std::to_string(value) + ", not " + std::to_string(test.value);
    return std::nullopt;
}

Outcome check_equation(const std::string& input, const std::string& answer_text, const std::string& output) {
    EquationTest test;
    try {
        test = parse_equation_test(input);
    } catch (const std::exception& e) {
        return {Verdict::failure, e.what()};
    }
    ParsedAnswer reference = parse_equation_answer(answer_text);
    if (!reference.answer) return {Verdict::failure, "reference answer: " + reference.fault};
    if (reference.answer->yes) {
        if (auto fault = repair_fault(test, *reference.answer)) return {Verdict::failure, "reference answer: " + *fault};
    }
    ParsedAnswer parsed = parse_equation_answer(output);
    if (!parsed.answer) return {Verdict::presentation_error, parsed.fault};
    const EquationAnswer& out = *parsed.answer;
    if (!out.yes) {
        if (reference.answer->yes) return {Verdict::wrong_answer, "answered NO, but the equation can be repaired"};
        return {Verdict::accepted, "NO"};
    }
    if (auto fault = repair_fault(test, out)) return {Verdict::wrong_answer, *fault};
    if (!reference.answer->yes)
        return {Verdict::failure, "the output's repair is legal, but the reference answered NO"};
    return {Verdict::accepted, "YES with " + std::to_string(out.count) + " changed numbers"};
}

}  // namespace judge
