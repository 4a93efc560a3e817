// eqgen as the contest system runs it: the line must have the test line
// format exactly, hold V of the left side as it was drawn (rebuilt here with
// std::mt19937 and std::seed_seq), and differ from that left side only in
// the digits the corruption kind may change.
#include <gtest/gtest.h>

#include <optional>

#include "equation/equation.hpp"
#include "gen/tests/reference_source.hpp"
#include "tests/support/run_program.hpp"

namespace {

using equation::Blocks;

// Runs the built program and checks its one output line from the outside. parse_line reads the
// line back strictly into blocks and value, and the tests then redraw the undamaged left side with
// ReferenceSource seeded from the same argument words. The program draws all numbers before it
// corrupts anything, so the redraw needs no model of the corruption. The written value must equal
// that of the redrawn side, while the blocks may differ from it by a bounded number of digits. The
// last test covers runs that must fail.
struct TestLine {
    Blocks blocks;
    int64_t value = 0;
};

// A decimal number as the line writes it: optional "-", no leading zeros.
std::optional<int64_t> read_number(const std::string& token) {
    size_t start = token.size() > 1 && token[0] == '-' ? 1 : 0;
    // At most 18 digits keep v within 64 bits. A lone "-" keeps start = 0 and is turned down by
    // the digit check below.
    if (start == token.size() || token.size() - start > 18) return std::nullopt;
    if (token[start] == '0' && (token.size() - start > 1 || start == 1)) return std::nullopt;  // "007", "-0"
    int64_t v = 0;
    for (size_t i = start; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') return std::nullopt;
        v = v * 10 + (token[i] - '0');
    }
    return start ? -v : v;
}

// Parses "a * b + c = V\n" strictly: single spaces, one line feed at the end.
std::optional<TestLine> parse_line(const std::string& line) {
    // The first line feed must also be the last character, which rules out a missing one and a
    // second one.
    if (line.empty() || line.back() != '\n' || line.find('\n') != line.size() - 1) return std::nullopt;
    std::vector<std::string> tokens;
    size_t pos = 0;
    const std::string body = line.substr(0, line.size() - 1);
    while (true) {
        size_t space = body.find(' ', pos);
        // At the last token space is npos; the difference is then a huge count that substr cuts at
        // the end of body.
        tokens.push_back(body.substr(pos, space - pos));
        // A doubled, leading or trailing space shows up as an empty token.
        if (tokens.back().empty()) return std::nullopt;
        if (space == std::string::npos) break;
        pos = space + 1;
    }
    TestLine result;
    result.blocks.emplace_back();
    bool expect_number = true;  // within a block: number, then "*" or "+" or "="
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        if (t == "=") {
            // "=" must be the last token but one, so one value follows it and nothing else.
            if (i + 2 != tokens.size()) return std::nullopt;
            auto v = read_number(tokens[i + 1]);
            // A number still expected in a non-empty block means a trailing "*", as in "1 * = 1";
            // an empty block is allowed.
            if (!v || (expect_number && !result.blocks.back().empty())) return std::nullopt;
            result.value = *v;
            return result;
        }
        if (t == "+") {
            if (expect_number && !result.blocks.back().empty()) return std::nullopt;
            result.blocks.emplace_back();
            expect_number = true;
        } else if (t == "*") {
            if (expect_number) return std::nullopt;
            expect_number = true;
        } else {
            auto v = read_number(t);
            if (!v || !expect_number) return std::nullopt;
            result.blocks.back().push_back(*v);
            expect_number = false;
        }
    }
    return std::nullopt;
}

struct Expectation {
    std::vector<std::string> args;
    std::vector<int64_t> sizes;   // worked out by hand from -n and -sm
    int64_t lv, mv;               // the range, mv inclusive
    int max_changes;              // digit changes the kind makes
};

}  // namespace

TEST(EqgenLine, FormatParserRejectsNearMisses) {
    EXPECT_TRUE(parse_line("12 * 345 + 6 = 4146\n"));
    EXPECT_TRUE(parse_line("+ 7 = 8\n"));
    EXPECT_TRUE(parse_line("5 = 5\n"));
    EXPECT_TRUE(parse_line("1 + = 2\n"));   // an empty last block
    EXPECT_TRUE(parse_line("= 1\n"));       // a single empty block
    for (const char* bad : {"12 * 345 + 6 = 4146", "12  * 3 = 36\n", "012 = 12\n", "1 * = 1\n", "1 = 1 \n",
                            "1 * 2 = 2\n\n", "1 = \n", "1 + 2\n", "-0 = 0\n", "1 = 2 = 3\n"}) {
        EXPECT_FALSE(parse_line(bad)) << bad;
    }
}

TEST(EqgenLine, ValueBelongsToTheUndamagedLeftSide) {
    // For "X3X4" with n = 30 the fixed blocks leave 23, so each "X" gets 23 / 2 = 11 and 28
    // numbers are written. -mv is one past the largest number, hence 999 for 1000.
    const Expectation runs[] = {
        {{"-n", "10", "-sm", "X9", "-cp", "4"}, {1, 9}, 0, 1000000006, 1},
        {{"-n", "30", "-sm", "X3X4", "-cp", "0", "-mv", "1000"}, {11, 3, 11, 4}, 0, 999, 2},
        {{"-n", "10", "-sm", "123", "-cp", "1"}, {4, 1, 2, 3}, 0, 1000000006, 2},
        {{"-n", "10", "-sm", "X0X", "-cp", "2", "-mv", "100"}, {5, 5, 5}, 0, 99, 2},
        {{"-n", "40", "-sm", "X", "-cp", "3"}, {40}, 0, 1000000006, 2},
        {{"-n", "25", "-sm", "XX", "-cp", "5", "-lv", "3", "-mv", "12"}, {12, 12}, 3, 11, 3},
        {{"-n", "6", "-sm", "X", "-cp", "4", "-lv", "7", "-mv", "8"}, {6}, 7, 7, 1},
    };
    for (const Expectation& run : runs) {
        SCOPED_TRACE(testing::PrintToString(run.args));
        ProgramResult result = run_program(program_path("eqgen"), run.args, "");
        ASSERT_EQ(0, result.status) << result.err;
        std::optional<TestLine> line = parse_line(result.out);
        ASSERT_TRUE(line) << result.out;

        ReferenceSource reference(argument_words(run.args));
        Blocks drawn;
        for (int64_t size : run.sizes) {
            drawn.emplace_back();
            for (int64_t k = 0; k < size; ++k) drawn.back().push_back(reference.range64(run.lv, run.mv));
        }
        EXPECT_EQ(equation::eval(drawn), line->value);

        ASSERT_EQ(drawn.size(), line->blocks.size());
        int digits = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            // Stops here on a different shape, since the loop below uses one index for both sides.
            ASSERT_EQ(drawn[i].size(), line->blocks[i].size());
            for (size_t j = 0; j < drawn[i].size(); ++j) {
                EXPECT_LE(line->blocks[i][j], 1000000006);
                if (drawn[i][j] >= 10) {
                    EXPECT_GE(line->blocks[i][j], 10) << "a leading zero";
                }
                // Repeated changes of one digit count once or cancel out, so the sum can only be
                // bounded from above.
                digits += equation::differing_digits(drawn[i][j], line->blocks[i][j]);
            }
        }
        EXPECT_LE(digits, run.max_changes);
    }
}

TEST(EqgenLine, DefaultsGiveSixBlocksAroundOneHundredThousandNumbers) {
    ProgramResult result = run_program(program_path("eqgen"), {}, "");
    ASSERT_EQ(0, result.status) << result.err;
    std::optional<TestLine> line = parse_line(result.out);
    ASSERT_TRUE(line);
    ASSERT_EQ(6u, line->blocks.size());
    int64_t total = 0;
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_GE(line->blocks[i].size(), 1u);
        EXPECT_LE(line->blocks[i].size(), 9u);
        total += line->blocks[i].size();
    }
    // The single "X" takes the whole rest, so the sizes add up to the default n exactly.
    EXPECT_EQ(100000, total + static_cast<int64_t>(line->blocks[0].size()));
    for (const auto& block : line->blocks)
        for (int64_t v : block) ASSERT_TRUE(v >= 0 && v <= 1000000006);

    // The drawn block-size string and numbers, rebuilt: V must be their value.
    ReferenceSource reference(std::vector<uint32_t>{});
    // Mirrors the draw for the fixed "X" of the pattern; without it all later draws would be one
    // step off.
    reference.below_int(1);
    std::vector<int64_t> sizes = {100000};
    for (int i = 0; i < 5; ++i) {
        sizes.push_back(1 + reference.below_int(9));
        sizes[0] -= sizes.back();
    }
    Blocks drawn;
    for (int64_t size : sizes) {
        drawn.emplace_back();
        for (int64_t k = 0; k < size; ++k) drawn.back().push_back(reference.range64(0, 1000000006));
    }
    EXPECT_EQ(equation::eval(drawn), line->value);
    EXPECT_EQ(sizes[0], static_cast<int64_t>(line->blocks[0].size()));

    ProgramResult again = run_program(program_path("eqgen"), {}, "");
    EXPECT_EQ(result.out, again.out) << "the same argument list gives the same line";
}

TEST(EqgenLine, FailuresWriteNothingOnStandardOutput) {
    // In turn: a kind outside 0..6, one block above the object bound, a value that is no number,
    // and an upper end of -2147483649, which leaves the range from 0 empty.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-cp", "9"}, {"-n", "5000001", "-sm", "X"}, {"-n=x"}, {"-mv=-2147483648"}}) {
        ProgramResult result = run_program(program_path("eqgen"), args, "");
        EXPECT_TRUE(result.exited());
        EXPECT_NE(0, result.status);
        EXPECT_EQ("", result.out);
        // rfind from position 0 can match only at the start, so 0 means that the text begins with
        // this prefix.
        EXPECT_EQ(0u, result.err.rfind("eqgen: ", 0)) << result.err;
    }
}
