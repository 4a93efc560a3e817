// Verdicts of the equation checker: one table row per way an answer can be
// right or wrong. Expected verdicts come from the repair rules, worked by
// hand on each small test.
#include <gtest/gtest.h>

#include "judge/equation/equation_check.hpp"

namespace {

using judge::Verdict;

// Table-driven test of check_equation, called directly on texts with no files or processes. Each
// element of rows becomes a test of its own: the suite instantiation at the end hands the rows to
// the fixture, row_name gives each a readable name, and the test body compares verdict and reason.
// Adding a case therefore takes one more row and no new code.
struct Row {
    // Free text; row_name turns it into a part of the test's name, so it need not be a valid
    // identifier.
    const char* name;
    // The test's text: a left side of numbers and operators, an equals sign and the wanted value.
    const char* input;
    // The reference is judged as well: for 5 = 7, a reference changing 5 to 8 gives a checker
    // failure although the output's 7 is right.
    const char* reference;
    // The solver's text, read leniently: "YES 1\r\n1   7" is accepted just like the same tokens on
    // separate lines.
    const char* output;
    // Separates faults of content from faults of form: the value -3 is a wrong answer, being out
    // of range, while 07 is a presentation error, being no canonical number.
    Verdict verdict;
    const char* reason;  // must appear in the checker's reason
};

// An answer is NO, or YES with the count of changed numbers and a line "position value" for each,
// positions counting from 1 on the left side. For 2 * 3 + 1 = 20, the lines "1 9" and "3 7" give 9
// * 3 + 7 = 34, hence the reason "34, not 20". The digit limit depends on the count: a single
// changed number may differ in two digits (123 to 453), but with two changed numbers 11 to 33 is
// already too much.
const Row rows[] = {
    // Accepted.
    {"both NO", "12 = 2\n", "NO\n", "NO\n", Verdict::accepted, ""},
    {"holds already", "2 * 3 = 6\n", "YES\n0\n", "YES\n0\n", Verdict::accepted, ""},
    {"one digit of one number", "5 = 7\n", "YES\n1\n1 7\n", "YES\n1\n1 7\n", Verdict::accepted, ""},
    {"two digits of one number", "123 = 453\n", "YES\n1\n1 453\n", "YES\n1\n1 453\n", Verdict::accepted, ""},
    {"one-digit number becomes 0", "5 = 0\n", "YES\n1\n1 0\n", "YES\n1\n1 0\n", Verdict::accepted, ""},
    {"a changed number gains a digit", "2 + 3 = 14\n", "YES\n2\n1 9\n2 5\n", "YES\n2\n1 4\n2 10\n",
     Verdict::wrong_answer, "number 2 changes its digit count"},
    {"a different legal repair", "1 + 1 = 13\n", "YES\n2\n1 9\n2 4\n", "YES\n2\n1 4\n2 9\n", Verdict::accepted, ""},
    {"lines in any order", "4 * 0 = 15\n", "YES\n2\n2 5\n1 3\n", "YES\n2\n1 3\n2 5\n", Verdict::accepted, ""},
    {"two numbers in one block", "5 * 3 = 16\n", "YES\n2\n1 8\n2 2\n", "YES\n2\n1 8\n2 2\n", Verdict::accepted, ""},
    {"largest value", "1000000006 = 1000000005\n", "YES\n1\n1 1000000005\n", "YES\n1\n1 1000000005\n",
     Verdict::accepted, ""},
    {"free layout of whitespace", "5 = 7\n", "YES\n1\n1 7\n", "YES 1\r\n1   7", Verdict::accepted, ""},
    {"yes in lower case", "5 = 7\n", "YES\n1\n1 7\n", "yes\n1\n1 7\n", Verdict::accepted, ""},
    {"No in mixed case", "12 = 2\n", "NO\n", "No\n", Verdict::accepted, ""},
    {"a repair of an equation that holds", "2 * 3 = 6\n", "YES\n0\n", "YES\n2\n1 3\n2 2\n", Verdict::accepted, ""},
    // Wrong answers.
    {"NO where a repair exists", "5 = 7\n", "YES\n1\n1 7\n", "NO\n", Verdict::wrong_answer, "answered NO"},
    {"no in lower case where a repair exists", "5 = 7\n", "YES\n1\n1 7\n", "no\n", Verdict::wrong_answer,
     "answered NO"},
    {"a repair of an equation that holds that breaks it", "2 * 3 = 6\n", "YES\n0\n", "YES\n1\n1 4\n",
     Verdict::wrong_answer, "the repaired left side is 12, not 6"},
    {"YES without repair on an equation that fails", "5 = 7\n", "YES\n1\n1 7\n", "YES\n0\n", Verdict::wrong_answer,
     "the repaired left side is 5, not 7"},
    {"repair that does not hold", "2 * 3 + 1 = 20\n", "YES\n2\n1 4\n3 8\n", "YES\n2\n1 9\n3 7\n", Verdict::wrong_answer,
     "the repaired left side is 34, not 20"},
    {"leading digit made 0", "12 + 5 = 7\n", "NO\n", "YES\n1\n1 2\n", Verdict::wrong_answer,
     "number 1 changes its digit count: 12 -> 2"},
    {"number gains a digit", "5 = 17\n", "NO\n", "YES\n1\n1 17\n", Verdict::wrong_answer, "changes its digit count"},
    {"three digits of one number", "123 = 456\n", "NO\n", "YES\n1\n1 456\n", Verdict::wrong_answer,
     "number 1 changes in 3 digits (123 -> 456); at most 2 with 1 changed numbers"},
    {"two digits of one of two numbers", "11 + 1 = 35\n", "YES\n1\n1 34\n", "YES\n2\n1 33\n2 2\n",
     Verdict::wrong_answer, "number 1 changes in 2 digits"},
    {"value above the modulus range", "1000000000 = 7\n", "NO\n", "YES\n1\n1 1000000007\n", Verdict::wrong_answer,
     "becomes 1000000007, outside 0..1000000006"},
    {"listed with its old value", "5 + 1 = 7\n", "YES\n1\n2 2\n", "YES\n2\n1 5\n2 2\n", Verdict::wrong_answer,
     "number 1 is listed with its old value 5"},
    {"position outside the left side", "5 = 7\n", "YES\n1\n1 7\n", "YES\n1\n2 7\n", Verdict::wrong_answer,
     "position 2 is outside 1..1"},
    {"position 0", "5 = 7\n", "YES\n1\n1 7\n", "YES\n1\n0 7\n", Verdict::wrong_answer, "position 0 is outside"},
    {"position listed twice", "0 * 0 = 6\n", "YES\n2\n1 1\n2 6\n", "YES\n2\n1 1\n1 6\n", Verdict::wrong_answer,
     "number 1 is listed twice"},
    {"three changed numbers", "1 + 1 + 1 = 6\n", "NO\n", "YES\n3\n1 2\n2 2\n3 2\n", Verdict::wrong_answer,
     "changes 3 numbers"},
    {"negative value", "5 = 7\n", "YES\n1\n1 7\n", "YES\n1\n1 -3\n", Verdict::wrong_answer, "outside 0..1000000006"},
    // Presentation errors.
    {"empty output", "5 = 7\n", "YES\n1\n1 7\n", "", Verdict::presentation_error, "empty output"},
    {"word neither YES nor NO", "5 = 7\n", "YES\n1\n1 7\n", "YESS\n1\n1 7\n", Verdict::presentation_error,
     "expected YES or NO, found 'YESS'"},
    {"count missing", "5 = 7\n", "YES\n1\n1 7\n", "YES\n", Verdict::presentation_error, "count of changed numbers"},
    {"value missing", "5 = 7\n", "YES\n1\n1 7\n", "YES\n1\n1\n", Verdict::presentation_error, "change line 1"},
    {"change line missing", "0 * 0 = 6\n", "YES\n2\n1 1\n2 6\n", "YES\n2\n1 1\n", Verdict::presentation_error,
     "change line 2"},
    {"extra output after NO", "12 = 2\n", "NO\n", "NO\nNO\n", Verdict::presentation_error, "extra output"},
    {"extra line after the changes", "5 = 7\n", "YES\n1\n1 7\n", "YES\n1\n1 7\n2 3\n", Verdict::presentation_error,
     "extra output"},
    {"number with a leading zero", "5 = 7\n", "YES\n1\n1 7\n", "YES\n1\n1 07\n", Verdict::presentation_error,
     "change line 1"},
    {"count with a leading zero", "5 = 7\n", "YES\n1\n1 7\n", "YES\n01\n1 7\n", Verdict::presentation_error,
     "count"},
    {"position with a leading zero", "5 = 7\n", "YES\n1\n1 7\n", "YES\n1\n01 7\n", Verdict::presentation_error,
     "change line 1"},
    {"negative count", "5 = 7\n", "YES\n1\n1 7\n", "YES\n-1\n", Verdict::presentation_error, "count"},
    // Checker failures: the checker cannot trust its inputs.
    {"legal repair where the reference says NO", "5 = 7\n", "NO\n", "YES\n1\n1 7\n", Verdict::failure,
     "the reference answered NO"},
    {"reference repair illegal", "5 = 7\n", "YES\n1\n1 8\n", "YES\n1\n1 7\n", Verdict::failure,
     "reference answer: the repaired left side is 8, not 7"},
    {"reference answer malformed", "5 = 7\n", "MAYBE\n", "NO\n", Verdict::failure, "reference answer: expected YES or NO"},
    {"test without equals sign", "5 7\n", "NO\n", "NO\n", Verdict::failure, "'7' where an operator belongs"},
};

// The fixture holds no state; it exists to carry the Row parameter.
class EquationCheck : public testing::TestWithParam<Row> {};

TEST_P(EquationCheck, Verdict) {
    const Row& row = GetParam();
    // The row's verdict applies to the three texts together, so changing one of them may call for
    // another verdict.
    judge::Outcome outcome = judge::check_equation(row.input, row.reference, row.output);
    // The casts make a mismatch print as plain numbers, such as 1 for a wrong answer. Being an
    // EXPECT, it lets the reason below be checked too.
    EXPECT_EQ(static_cast<int>(row.verdict), static_cast<int>(outcome.verdict)) << outcome.reason;
    // An empty expected reason is found at position 0 of any text, so the accepted rows leave the
    // reason open.
    EXPECT_NE(std::string::npos, outcome.reason.find(row.reason)) << outcome.reason;
}

// GoogleTest wants names that are unique and made of letters, digits and underscores. Row 4,
// "one-digit number becomes 0", becomes "4_one_digit_number_becomes_0".
std::string row_name(const testing::TestParamInfo<Row>& info) {
    // The index keeps names apart even when two descriptions turn into the same text. A row
    // inserted in the middle renumbers those after it, which matters to a test filter that uses
    // full names.
    std::string name = std::to_string(info.index) + "_";
    // isalnum is defined only for EOF and values that fit an unsigned char, hence the cast from a
    // char that may be negative.
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// ValuesIn takes the whole array, so the number of tests follows the table without a count to
// maintain.
INSTANTIATE_TEST_SUITE_P(Rows, EquationCheck, testing::ValuesIn(rows), row_name);

}  // namespace
