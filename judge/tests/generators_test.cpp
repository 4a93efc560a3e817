// The kit's generators: every test is a pure function of the argument list,
// every test they write passes its problem's validator, and the shape and
// size options do what they say. Outputs are read back and checked against
// the options, not against stored bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "judge/tests/kit_program.hpp"
#include "tests/support/run_program.hpp"

namespace {

// A problem's generator is a kit program or, like eqgen, one of the set's.
std::string generator_program(const std::string& name) {
    std::string kit = kit_program(name);
    return std::filesystem::exists(kit) ? kit : program_path(name);
}

// Runs the generator with empty standard input. ASSERT_EQ cannot be used in a function that
// returns a value, so a non-zero status is just recorded and the caller goes on with what was
// printed.
std::string generate(const std::string& generator, const std::vector<std::string>& args) {
    ProgramResult r = run_program(generator_program(generator), args, "");
    EXPECT_EQ(0, r.status) << generator << ": " << r.err;
    return r.out;
}

// Reading stops at the first token that is no 64-bit integer: "12 x 7" gives just 12, which a
// caller's size check then notices.
std::vector<int64_t> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<int64_t> values;
    for (int64_t v; in >> v;) values.push_back(v);
    return values;
}

// A final line feed adds no empty entry, so "a\nb\n" gives two lines; the row counts expected
// below rely on that.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

struct GeneratorCase {
    std::string generator;
    std::string validator;
    std::vector<std::string> args;
    // Whether another salt must give another test: not so for the smallest
    // argument lists, whose one test may be the only one there is.
    bool salt_matters = true;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GeneratorCase; a failing case then shows its command line.
void PrintTo(const GeneratorCase& c, std::ostream* out) {
    *out << c.generator;
    for (const std::string& arg : c.args) *out << " " << arg;
}

class EveryGenerator : public testing::TestWithParam<GeneratorCase> {};

TEST_P(EveryGenerator, SameArgumentsSameTestOtherArgumentsOtherTest) {
    const GeneratorCase& c = GetParam();
    std::string first = generate(c.generator, c.args);
    EXPECT_EQ(first, generate(c.generator, c.args));
    if (!c.salt_matters) return;
    std::vector<std::string> salted = c.args;
    salted.insert(salted.end(), {"-salt", "2"});
    EXPECT_NE(first, generate(c.generator, salted));
}

// Pipes 20 salted tests into the validator, which must end with status 0. The first rejected test
// ends the case and is shown with the validator's message, cut to 500 characters.
TEST_P(EveryGenerator, TestsPassTheValidator) {
    const GeneratorCase& c = GetParam();
    for (int salt = 1; salt <= 20; ++salt) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-salt", std::to_string(salt)});
        std::string test = generate(c.generator, args);
        ProgramResult v = run_program(kit_program(c.validator), {}, test);
        ASSERT_EQ(0, v.status) << v.err << "test:\n" << test.substr(0, 500);
    }
}

// Argument lists of the problems' stress templates (judge/config.json, as
// the build lists them in GENERATOR_CASES): from each template, one with
// every placeholder at its first choice or lowest value, one at its last or
// highest (another salt need not change these), and one drawn. {a..b} stands for an integer of a..b, {x|y} for a
// word, as the runner's stress mode reads them.
class TemplateExpansion {
public:
    enum Pick { lowest, highest, drawn };

    TemplateExpansion(Pick pick, uint64_t seed) : pick_(pick), random_(seed) {}

    // Puts a chosen value in place of each placeholder and splits into words only at the end: "-n
    // {1..9} -shape {equal|sparse}" with highest becomes the four arguments -n 9 -shape sparse. A
    // choice holding spaces becomes several arguments, and an empty one disappears.
    std::vector<std::string> expand(const std::string& text) {
        std::string out;
        size_t at = 0;
        for (size_t open; (open = text.find('{', at)) != std::string::npos;) {
            size_t close = text.find('}', open);
            if (close == std::string::npos) break;
            out += text.substr(at, open - at) + choose(text.substr(open + 1, close - open - 1));
            at = close + 1;
        }
        out += text.substr(at);
        std::istringstream words(out);
        std::vector<std::string> args;
        for (std::string word; words >> word;) args.push_back(word);
        return args;
    }

private:
    // Two dots without a bar make a range; with a bar the body is a word list, even if a word
    // holds dots. A body with neither is a list of one word, which any pick returns. For "-5..5"
    // dots is 2, so lo is -5 and hi is 5.
    std::string choose(const std::string& body) {
        size_t dots = body.find("..");
        if (dots != std::string::npos && body.find('|') == std::string::npos) {
            int64_t lo = std::stoll(body.substr(0, dots)), hi = std::stoll(body.substr(dots + 2));
            if (pick_ != drawn) return std::to_string(pick_ == lowest ? lo : hi);
            return std::to_string(std::uniform_int_distribution<int64_t>(lo, hi)(random_));
        }
        std::vector<std::string> words;
        std::istringstream parts(body);
        // A single trailing bar adds no empty choice: "x|" is one word, while "|x" is an empty
        // word and x.
        for (std::string word; std::getline(parts, word, '|');) words.push_back(word);
        if (pick_ != drawn) return pick_ == lowest ? words.front() : words.back();
        return words[std::uniform_int_distribution<size_t>(0, words.size() - 1)(random_)];
    }

    Pick pick_;
    // One engine serves the placeholders of a text from left to right, so a new one shifts the
    // draws behind it. How a distribution maps engine output to values is up to the standard
    // library, so drawn lists can differ between platforms.
    std::mt19937_64 random_;
};

// Turns each line "generator validator template" into three cases, or one when the template has no
// placeholder. If the file cannot be opened the result is empty, with no message here; the
// ConfiguredProblems test reports it.
std::vector<GeneratorCase> configured_cases() {
    std::vector<GeneratorCase> cases;
    std::ifstream listed(GENERATOR_CASES);
    uint64_t seed = 1;
    for (std::string line; std::getline(listed, line);) {
        std::istringstream fields(line);
        std::string generator, validator, text;
        fields >> generator >> validator;
        // Takes the rest of the line with its inner spaces. Where no template follows the
        // validator, text stays empty and gives one case without arguments.
        std::getline(fields >> std::ws, text);
        for (auto pick : {TemplateExpansion::lowest, TemplateExpansion::highest, TemplateExpansion::drawn}) {
            bool salt_matters = pick == TemplateExpansion::drawn;
            // Seeds are counted over the whole list: with placeholders on the first two lines,
            // their drawn cases use seeds 3 and 6. A line inserted earlier can therefore change
            // the drawn arguments of those after it.
            cases.push_back({generator, validator, TemplateExpansion(pick, seed++).expand(text), salt_matters});
            if (text.find('{') == std::string::npos) break;  // one list is all it gives
        }
    }
    return cases;
}

// Cases of particular options, beside those of the templates.
const std::vector<GeneratorCase> own_cases = {
    GeneratorCase{"gen_circle_walk", "validate_circle_walk", {"-n", "30", "-shape", "sparse"}},
    GeneratorCase{"gen_circle_walk", "validate_circle_walk", {"-n", "30", "-shape", "extreme"}},
    GeneratorCase{"gen_circle_walk", "validate_circle_walk", {"-n", "30", "-amax", "1000000000"}},
    GeneratorCase{"gen_op_walk", "validate_op_walk", {"-n", "30", "-m", "7", "-words", "other"}},
    GeneratorCase{"gen_op_walk", "validate_op_walk", {"-n", "1", "-m", "0", "-bits", "32"}},
    GeneratorCase{"gen_gap_window", "validate_gap_window", {"-n", "30", "-shape", "same"}},
    GeneratorCase{"gen_gap_window", "validate_gap_window", {"-n", "1"}},
    GeneratorCase{"gen_replies", "validate_replies", {"-zmax", "2147483646"}},
    GeneratorCase{"gen_equation", "validate_equation", {"-n", "30", "-cp", "2", "-sm", "X1X"}},
    GeneratorCase{"gen_equation", "validate_equation", {"-shape", "blocks", "-n", "30", "-block", "4", "-max", "99"}},
    GeneratorCase{"gen_equation", "validate_equation", {"-shape", "blocks", "-n", "9", "-min", "1000000006"}}};

const std::vector<GeneratorCase> configured = configured_cases();

// The index keeps names unique where a generator occurs more than once. GoogleTest allows just
// letters, digits and underscores here, so showing the arguments is left to PrintTo.
std::string case_name(const testing::TestParamInfo<GeneratorCase>& info) {
    return std::to_string(info.index) + "_" + info.param.generator;
}

INSTANTIATE_TEST_SUITE_P(Configured, EveryGenerator, testing::ValuesIn(configured), case_name);
INSTANTIATE_TEST_SUITE_P(Options, EveryGenerator, testing::ValuesIn(own_cases), case_name);

// The build lists every problem of judge/config.json, with or without
// templates: none listed means the list was not read.
TEST(ConfiguredProblems, EveryProblemIsListed) {
    EXPECT_FALSE(configured.empty()) << "no problem in " << GENERATOR_CASES;
}

TEST(CircleWalkGenerator, EqualCountsAndValueRanges) {
    // Row 0 is n and each further row a pair of count and value, hence 51 rows for n = 50.
    auto rows = lines(generate("gen_circle_walk", {"-n", "50", "-shape", "equal", "-amax", "7", "-bmin", "-3", "-bmax", "4"}));
    ASSERT_EQ(51u, rows.size());
    EXPECT_EQ("50", rows[0]);
    for (size_t i = 1; i < rows.size(); ++i) {
        auto ab = numbers(rows[i]);
        ASSERT_EQ(2u, ab.size());
        EXPECT_EQ(7, ab[0]);
        EXPECT_TRUE(-3 <= ab[1] && ab[1] <= 4) << rows[i];
    }
}

TEST(CircleWalkGenerator, ExtremeValuesAndSparseCounts) {
    auto extreme = lines(generate("gen_circle_walk", {"-n", "40", "-shape", "extreme"}));
    auto sparse = lines(generate("gen_circle_walk", {"-n", "40", "-shape", "sparse"}));
    int nonpositive = 0;
    for (size_t i = 1; i < extreme.size(); ++i) {
        int64_t b = numbers(extreme[i])[1];
        EXPECT_TRUE(b >= INT32_MAX - 2 || b <= INT32_MIN + 2) << b;
        nonpositive += numbers(sparse[i])[0] <= 0;
    }
    // Wide bounds, 6 to 34 of the 40 counts, ask for a mix and no exact share. The arguments fix
    // the test, so the outcome does not vary between runs.
    EXPECT_GT(nonpositive, 5);
    EXPECT_LT(nonpositive, 35);
}

TEST(CircleWalkGenerator, NegativeCountsReachTheLowestOne) {
    auto rows = lines(generate("gen_circle_walk", {"-n", "60", "-shape", "negative"}));
    std::vector<int64_t> counts;
    for (size_t i = 1; i < rows.size(); ++i) counts.push_back(numbers(rows[i])[0]);
    for (int64_t a : counts) EXPECT_TRUE(a <= INT32_MIN + 2 || (-2 <= a && a <= 0)) << a;
    EXPECT_EQ(INT32_MIN, *std::min_element(counts.begin(), counts.end()));
}

TEST(OpWalkGenerator, HeaderWordsAndValueBits) {
    auto rows = lines(generate("gen_op_walk", {"-n", "20", "-m", "6", "-k", "3", "-t", "9", "-bits", "1", "-words", "xor"}));
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ("20 6 3 9", rows[0]);
    auto values = numbers(rows[1]);
    ASSERT_EQ(20u, values.size());
    for (int64_t v : values) EXPECT_TRUE(v == 0 || v == 1);
    EXPECT_EQ("xor xor xor xor xor xor", rows[2]);
    auto andor = lines(generate("gen_op_walk", {"-m", "40", "-words", "andor"}));
    EXPECT_EQ(std::string::npos, andor[2].find("xor"));
}

TEST(OpWalkGenerator, ValuesAtBothEndsAndUnknownWordsOfEveryLength) {
    auto rows = lines(generate("gen_op_walk", {"-n", "60", "-m", "40", "-bits", "32", "-ends", "1", "-words", "lengths"}));
    auto values = numbers(rows[1]);
    for (int64_t v : values) EXPECT_TRUE(v <= 2 || v >= int64_t{UINT32_MAX} - 2) << v;
    EXPECT_EQ(int64_t{UINT32_MAX}, *std::max_element(values.begin(), values.end()));
    EXPECT_EQ(0, *std::min_element(values.begin(), values.end()));
    std::istringstream words(rows[2]);
    std::vector<bool> unknown_length(11, false);
    for (std::string w; words >> w;) {
        ASSERT_TRUE(1 <= w.size() && w.size() <= 10) << w;
        if (w != "xor" && w != "and" && w != "or") unknown_length[w.size()] = true;
    }
    // Length 3 is not demanded. For length 2 a word other than "or" must have come up, as known
    // words are not marked.
    for (size_t length : {1, 2, 4, 5, 6, 7, 8, 9, 10}) EXPECT_TRUE(unknown_length[length]) << length;
}

// The header is n, m, k, t, so this multiplies m by the drawn k. With m = 100000 the product stays
// below 2147483648 for k up to 21474, far less than the kmax given. It is formed in 64 bits and
// cannot overflow here.
TEST(OpWalkGenerator, DrawnStepKeepsTheProductBelow31Bits) {
    auto header = numbers(lines(generate("gen_op_walk", {"-n", "5", "-m", "100000", "-kmax", "2147483647"}))[0]);
    EXPECT_LT(header[1] * header[2], int64_t{1} << 31);
}

TEST(GapWindowGenerator, OrderedShapesAndFixedThreshold) {
    auto sorted = lines(generate("gen_gap_window", {"-n", "30", "-shape", "sorted", "-K", "12"}));
    ASSERT_EQ(3u, sorted.size());
    EXPECT_EQ("30 12", sorted[0]);
    auto ascending = numbers(sorted[1]);
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
    auto descending = numbers(lines(generate("gen_gap_window", {"-n", "30", "-shape", "reversed"}))[1]);
    EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend()));
    auto same = numbers(lines(generate("gen_gap_window", {"-n", "30", "-shape", "same"}))[1]);
    // std::unique merges neighbours only, so the values are sorted first; the distance is then the
    // number of distinct ones, 2 for 5 7 5.
    std::sort(same.begin(), same.end());
    EXPECT_LE(std::unique(same.begin(), same.end()) - same.begin(), 4);
}

TEST(GapWindowGenerator, ThresholdFromTheTotalWeight) {
    for (int64_t above : {0, 1, -5}) {
        // The "=" keeps a negative value in the same argument as its option. With 20 weights of at
        // least 3 the total is 60 or more, so even 5 below it is a positive threshold.
        auto rows = lines(generate("gen_gap_window", {"-n", "20", "-wmin", "3", "-wmax", "9", "-ktotal=" + std::to_string(above)}));
        auto weights = numbers(rows[2]);
        int64_t total = 0;
        for (int64_t w : weights) total += w;
        EXPECT_EQ(total + above, numbers(rows[0])[1]);
    }
}

TEST(RepliesGenerator, Ranges) {
    for (int salt = 0; salt < 10; ++salt) {
        auto xyz = numbers(generate("gen_replies", {"-xmin", "5", "-xmax", "6", "-ymax", "1", "-zmin", "2147483640",
                                                    "-zmax", "2147483646", "-salt", std::to_string(salt)}));
        ASSERT_EQ(3u, xyz.size());
        EXPECT_TRUE(xyz[0] == 5 || xyz[0] == 6);
        EXPECT_EQ(1, xyz[1]);
        EXPECT_GE(xyz[2], 2147483640);
    }
}

// Without -shape the output must equal eqgen's byte for byte. A failure must come through as well:
// status 1, nothing on standard output, and a message that starts with eqgen's name.
TEST(EquationGenerator, WithoutAShapeItIsEqgen) {
    std::vector<std::string> args = {"-n", "40", "-mv", "100", "-cp", "3", "-sm", "X2", "-salt", "5"};
    EXPECT_EQ(run_program(program_path("eqgen"), args, "").out, generate("gen_equation", args));
    ProgramResult failure = run_program(kit_program("gen_equation"), {"-n", "0", "-sm", "X"}, "");
    EXPECT_EQ(1, failure.status);
    EXPECT_EQ("", failure.out);
    EXPECT_EQ(0u, failure.err.find("eqgen: "));
}

// The blocks of "a * b + c = V" and V.
std::pair<std::vector<std::vector<int64_t>>, int64_t> equation_blocks(const std::string& line) {
    // One empty block is there from the start and each "+" opens the next: "2 * 3 + 4 = 10" gives
    // {2, 3}, {4} and 10.
    std::vector<std::vector<int64_t>> blocks(1);
    std::istringstream in(line);
    for (std::string token; in >> token;) {
        if (token == "=") {
            int64_t value = -1;
            in >> value;
            return {blocks, value};
        }
        if (token == "+") blocks.emplace_back();
        else if (token != "*") blocks.back().push_back(std::stoll(token));
    }
    // No "=" was found; -1 is no remainder modulo 1000000007, so it cannot pass for an expected
    // value.
    return {blocks, -1};
}

TEST(EquationGenerator, BlocksRangesDigitsAndValue) {
    const int64_t mod = 1000000007;
    auto [blocks, value] = equation_blocks(generate(
        "gen_equation", {"-shape", "blocks", "-n", "11", "-block", "3", "-min", "20", "-max", "25", "-digit", "1", "-value", "half"}));
    ASSERT_EQ(3u, blocks.size());  // 3, 3 and the last block takes the 5 left
    EXPECT_EQ(5u, blocks[2].size());
    int64_t sum = 0;
    for (const auto& block : blocks) {
        int64_t product = 1;
        for (size_t j = 0; j < block.size(); ++j) {
            bool last = j + 1 == block.size();
            // With -digit 1 the last number of each block is a single digit, exempt from -min and
            // -max.
            EXPECT_TRUE(last ? 1 <= block[j] && block[j] <= 9 : 20 <= block[j] && block[j] <= 25) << block[j];
            product = product * block[j] % mod;
        }
        sum = (sum + product) % mod;
    }
    // The expected value lies mod / 2 = 500000003 above the true sum, reduced again: a sum of
    // 600000000 gives 99999996.
    EXPECT_EQ((sum + mod / 2) % mod, value);
    auto top = equation_blocks(generate("gen_equation", {"-shape", "blocks", "-n", "4", "-min", "1000000006", "-value", "1000000006"}));
    // Without -block each number is a block of its own, and without -max the numbers cannot rise
    // above 1000000006, the largest remainder.
    EXPECT_EQ(std::vector<std::vector<int64_t>>(4, {1000000006}), top.first);
    EXPECT_EQ(1000000006, top.second);
}

// Calls run_program directly, as generate would record the wanted status 1 as a failure. A find
// result of 0 asks for the message at the very start; the npos checks accept it anywhere.
TEST(Generators, BadOptionsFailWithoutOutput) {
    ProgramResult shape = run_program(kit_program("gen_circle_walk"), {"-shape", "round"}, "");
    EXPECT_EQ(1, shape.status);
    EXPECT_EQ("", shape.out);
    EXPECT_EQ(0u, shape.err.find("gen_circle_walk: shape must be random, equal, sparse, extreme or negative"));
    ProgramResult range = run_program(kit_program("gen_replies"), {"-xmin", "9", "-xmax", "3"}, "");
    EXPECT_EQ(1, range.status);
    EXPECT_NE(std::string::npos, range.err.find("empty range 9..3"));
    ProgramResult text = run_program(kit_program("gen_op_walk"), {"-n", "ten"}, "");
    EXPECT_EQ(1, text.status);
    EXPECT_NE(std::string::npos, text.err.find("Cannot parse option"));
}

}  // namespace
