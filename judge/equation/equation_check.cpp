// Equation answer judging; see equation_check.hpp.
#include "judge/equation/equation_check.hpp"

#include <stdexcept>
#include <string_view>

#include "judge/support/strict_reader.hpp"
#include "judge/support/token_stream.hpp"

namespace judge {

namespace {

using equation::MAX_VALUE;

// Where the number at a 1-based position over the whole left side sits:
// its block and its index in the block. The position must be in range.
struct Place {
    // Both members count from 0, unlike the position they come from.
    size_t block;
    size_t index;
};

Place locate(const equation::Blocks& blocks, int64_t position) {
    // With blocks of 2 and 3 numbers, position 4 starts as left = 3; passing the first block
    // leaves 1, so the result is block 1, index 1. The loop has no bound of its own: a position
    // past the last number would run off the blocks.
    size_t left = static_cast<size_t>(position - 1);
    size_t block = 0;
    while (left >= blocks[block].size()) left -= blocks[block++].size();
    return {block, left};
}

// The answer's word in upper case: YES and NO are taken in any case, as
// the contest systems' default comparison takes words.
std::string upper_case(std::string_view word) {
    // The conversion covers plain a to z whatever the locale, so "yEs" becomes "YES" and other
    // bytes stay as they are.
    std::string upper(word);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

}  // namespace

// Numbers joined by "*" share a block and "+" opens the next one: "2 * 3 + 4 = 10" gives the
// blocks {2, 3} and {4} and the value 10. A malformed test throws, which check_equation turns into
// a failure verdict.
EquationTest parse_equation_test(const std::string& text) {
    TokenStream tokens(text);
    EquationTest test;
    // The loop appends to the last block, so one must exist before the first number.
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

// Checks the form alone, without the test at hand. A malformed answer comes back with no answer
// and a fault text; a well-formed one has an empty fault.
ParsedAnswer parse_equation_answer(const std::string& text) {
    TokenStream tokens(text);
    auto word = tokens.next();
    if (!word) return {std::nullopt, "empty output"};
    std::string upper = upper_case(*word);
    if (upper != "YES" && upper != "NO") return {std::nullopt, "expected YES or NO, found " + quote_token(*word)};
    EquationAnswer answer;
    answer.yes = upper == "YES";
    // A missing token and a malformed one both give nullopt, so the callers need one message for
    // the two.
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
        // A count above two is well formed but illegal, so it is passed on for repair_fault to
        // reject, as a wrong answer and not a presentation error. Its change lines stay unread,
        // and a huge count costs no loop.
        if (*count > 2) return {answer, ""};
        for (int64_t i = 0; i < *count; ++i) {
            auto position = integer();
            auto value = position ? integer() : std::nullopt;
            if (!position || !value)
                return {std::nullopt, "expected a position and a value on change line " + std::to_string(i + 1)};
            answer.changes.push_back({*position, *value});
        }
    }
    // This holds for NO as well: "NO 0" is refused.
    if (tokens.next()) return {std::nullopt, "extra output after the answer"};
    return {answer, ""};
}

// Returns the first broken rule, or nullopt for a legal repair. It judges the reference's answer
// and the contestant's alike.
std::optional<std::string> repair_fault(const EquationTest& test, const EquationAnswer& answer) {
    // Must come first: for such a count the parser left changes empty, and the code below would
    // take it for a repair that changes nothing.
    if (answer.count > 2) return "changes " + std::to_string(answer.count) + " numbers; at most two may change";
    int64_t n = 0;
    for (const auto& block : test.blocks) n += static_cast<int64_t>(block.size());
    std::vector<Place> places;
    for (size_t k = 0; k < answer.changes.size(); ++k) {
        const equation::Change& change = answer.changes[k];
        std::string which = "number " + std::to_string(change.position);
        if (change.position < 1 || change.position > n)
            return "position " + std::to_string(change.position) + " is outside 1.." + std::to_string(n);
        // Each change is measured against the original number, so a position listed twice would
        // pass the digit limit twice while the later value overwrote the earlier. With at most two
        // changes the nested loop costs nothing.
        for (size_t j = 0; j < k; ++j)
            if (answer.changes[j].position == change.position) return which + " is listed twice";
        // The range check above is what locate relies on.
        Place place = locate(test.blocks, change.position);
        int64_t old_value = test.blocks[place.block][place.index];
        // The message spells the upper limit out, so a new MAX_VALUE needs a new text here.
        if (change.value < 0 || change.value > MAX_VALUE)
            return which + " becomes " + std::to_string(change.value) + ", outside 0..1000000006";
        if (change.value == old_value) return which + " is listed with its old value " + std::to_string(old_value);
        // 95 may become 15, but not 5 or 105.
        if (equation::get_number_len(change.value) != equation::get_number_len(old_value))
            return which + " changes its digit count: " + std::to_string(old_value) + " -> " + std::to_string(change.value);
        int digits = equation::differing_digits(old_value, change.value);
        // The budget is two digits in all: both in one number, or one in each of two. Alone, 1234
        // -> 1299 passes; beside a second change it fails.
        int allowed = answer.changes.size() == 1 ? 2 : 1;
        if (digits > allowed)
            return which + " changes in " + std::to_string(digits) + " digits (" + std::to_string(old_value) + " -> " +
                   std::to_string(change.value) + "); at most " + std::to_string(allowed) + " with " +
                   std::to_string(answer.changes.size()) + " changed numbers";
        places.push_back(place);
    }
    int64_t value;
    // "YES 0" lands here and is legal when the equation already holds as given.
    if (places.empty()) {
        value = equation::eval(test.blocks);
    } else {
        // The changes go into a copy, since the same test serves for checking the reference and
        // then the output.
        equation::Blocks repaired = test.blocks;
        for (size_t k = 0; k < places.size(); ++k) repaired[places[k].block][places[k].index] = answer.changes[k].value;
        value = equation::eval(repaired);
    }
    if (value != test.value)
        return "the repaired left side is " + std::to_string(value) + ", not " + std::to_string(test.value);
    return std::nullopt;
}

// The test and the reference are checked before the output is parsed, so a fault in the judge's
// own data gives a failure verdict, whatever the contestant wrote.
Outcome check_equation(const std::string& input, const std::string& answer_text, const std::string& output) {
    EquationTest test;
    try {
        test = parse_equation_test(input);
    } catch (const std::exception& e) {
        return {Verdict::failure, e.what()};
    }
    ParsedAnswer reference = parse_equation_answer(answer_text);
    if (!reference.answer) return {Verdict::failure, "reference answer: " + reference.fault};
    // A reference NO has no repair to verify; it is taken at its word until an output disproves it
    // below.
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
    // Reached with a repair that passed every check, so the reference's NO is disproved and the
    // blame falls on the judge's data, not on the output.
    if (!reference.answer->yes)
        return {Verdict::failure, "the output's repair is legal, but the reference answered NO"};
    return {Verdict::accepted, "YES with " + std::to_string(out.count) + " changed numbers"};
}

}  // namespace judge
