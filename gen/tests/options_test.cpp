// Command-line options: how arguments split into named options and
// positional ones, conversion of raw values, lookup failures, and the seed
// words registerGen builds from the exact argument text.
#include <gtest/gtest.h>

#include <map>

#include "gen/options.hpp"
#include "gen/random.hpp"
#include "gen/tests/failure_text.hpp"
#include "gen/tests/reference_source.hpp"

namespace {

using Named = std::map<std::string, std::string>;
using Args = std::vector<std::string>;

// Runs parseArgs on the arguments as a process would get them.
void parse(const Args& args) {
    // The first entry fills the program-name slot. The other pointers borrow from the strings in
    // args, so argv must not be used after args is gone.
    std::vector<const char*> argv = {"eqgen"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    gen::parseArgs(static_cast<int>(argv.size()), argv.data());
}

// Like parse, but through registerGen, which also reseeds gen::rnd from the arguments. The program
// name adds nothing to the seed: the row without arguments below expects an empty word list.
void register_gen(const Args& args) {
    std::vector<const char*> argv = {"eqgen"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    gen::registerGen(static_cast<int>(argv.size()), argv.data(), 1);
}

}  // namespace

// Each row gives the arguments without a program name, then the expected named and positional
// options. A token starting with "-" is not taken as the value of the option before it, so a
// negative value needs the "=" form.
TEST(ParseArguments, SplitsNamedAndPositional) {
    struct Row { Args args; Named named; Args positional; };
    const Row rows[] = {
        {{}, {}, {}},
        {{"-n", "5"}, {{"n", "5"}}, {}},
        {{"-n=5"}, {{"n", "5"}}, {}},
        {{"-lv", "-5"}, {{"lv", "1"}, {"5", "1"}}, {}},       // "-5" is an option of its own
        {{"-lv=-5"}, {{"lv", "-5"}}, {}},
        {{"-sm"}, {{"sm", "1"}}, {}},                          // a flag at the end
        {{"-sm", "--"}, {{"sm", "1"}}, {}},                    // "--" stops, the flag still gets "1"
        {{"-f", "-g", "3"}, {{"f", "1"}, {"g", "3"}}, {}},
        {{"-n", "-", "5"}, {{"n", "5"}}, {}},                  // a lone "-" is skipped
        {{"-n", "5", "--", "-n", "7"}, {{"n", "5"}}, {}},
        {{"-n", "5", "extra"}, {{"n", "5"}}, {"extra"}},
        {{"a", "-n=", "b"}, {{"n", ""}}, {"a", "b"}},
        {{"-a=b=c"}, {{"a", "b=c"}}, {}},                      // later "=" belong to the value
        {{"--x", "3"}, {{"-x", "3"}}, {}},                     // only one "-" is removed
        {{"-n5"}, {{"n5", "1"}}, {}},
        {{"-n", "5", "-n", "7"}, {{"n", "7"}}, {}},            // the last value wins
    };
    for (const Row& row : rows) {
        gen::VariableMap map;
        map.parseArguments(row.args);
        EXPECT_TRUE(map.initialized);
        EXPECT_EQ(row.named, map.named) << testing::PrintToString(row.args);
        EXPECT_EQ(row.positional, map.positional) << testing::PrintToString(row.args);
    }
}

// The failing check looks up the value among the names recorded so far, its own included. In
// "-a=a" the name a is already there when its value a is checked; in the second case b was
// recorded by the first option. A repeated name alone does not trip it, as the "-n 5 -n 7" row
// above shows.
TEST(ParseArguments, ValueEqualToARecordedNameFails) {
    const std::string text = "Named arguments must have distinct names (assertion `!result.count(value)' failed).";
    for (const Args& args : {Args{"-a=a"}, Args{"-b", "1", "-a", "b"}}) {
        gen::VariableMap map;
        EXPECT_EQ(text, failure_text([&] { map.parseArguments(args); })) << testing::PrintToString(args);
    }
}

// The second call must drop both n and the positional "pos", not merge them with the new options.
TEST(ParseArguments, ReplacesEarlierContents) {
    gen::VariableMap map;
    map.parseArguments({"-n", "5", "pos"});
    map.parseArguments({"-m", "6"});
    EXPECT_EQ((Named{{"m", "6"}}), map.named);
    EXPECT_TRUE(map.positional.empty());
}

TEST(GetOpt, ConvertsLikeStreamExtraction) {
    // The values cover the extraction rules: reading stops at the first unusable character
    // ("12abc" gives 12), leading blanks are skipped, a plus sign is accepted, and a string ends
    // at the first blank. The lowest int is given with "=" because as a separate argument it would
    // be read as an option.
    parse({"-a", "12abc", "-b", "  7", "-c=+5", "-d=-2147483648", "-s", "a b", "-lv", "-5"});
    EXPECT_EQ(12, static_cast<int>(gen::getOpt("a", 0)));
    EXPECT_EQ(7, static_cast<int>(gen::getOpt("b", 0)));
    EXPECT_EQ(5, static_cast<int>(gen::getOpt("c", 0)));
    EXPECT_EQ(-2147483648LL, static_cast<int>(gen::getOpt("d", 0)));
    EXPECT_EQ("a", static_cast<std::string>(gen::getOpt("s", "")));
    EXPECT_EQ(1, static_cast<int>(gen::getOpt("lv", 0)));
    EXPECT_EQ(100000, static_cast<int>(gen::getOpt("n", 100000)));   // absent: the default
    EXPECT_EQ("dflt", static_cast<std::string>(gen::getOpt("sm", "dflt")));
}

TEST(GetOpt, UnreadableValuesFailWithTheRawText) {
    parse({"-n=", "-m", "12345678901", "-k", "abc", "-sm=", "-w=-2147483649"});
    struct Row { std::string name; std::string raw; };
    // The int failures are an empty text, one too large for int, one with no digits, and one just
    // below the lowest int. None of them falls back to the default 0.
    const Row int_rows[] = {{"n", ""}, {"m", "12345678901"}, {"k", "abc"}, {"w", "-2147483649"}};
    for (const Row& row : int_rows) {
        EXPECT_EQ("Cannot parse option. Raw value: '" + row.raw + "' (assertion `false' failed).",
                  failure_text([&] { static_cast<int>(gen::getOpt(row.name, 0)); }));
    }
    // Extracting a string from empty text also fails, since no character is read. An option that
    // is present but empty therefore differs from an absent one, which would give the default.
    EXPECT_EQ("Cannot parse option. Raw value: '' (assertion `false' failed).",
              failure_text([&] { static_cast<std::string>(gen::getOpt("sm", "")); }));
}

TEST(GetOpt, LookupFailures) {
    // Parsing an empty list still marks the map as initialized, so the empty name is what fails
    // first.
    parse({});
    EXPECT_EQ("Variable name cannot be empty (assertion `!name.empty()' failed).",
              failure_text([] { gen::getOpt("", 0); }));
    // The option map is shared by the whole process, so it is replaced by a fresh one to get back
    // to the state before any parse. Later tests that look up options must parse again first.
    gen::vmap = gen::VariableMap{};
    EXPECT_EQ("parseArgs(args, argv) must be called before getOpt(...) (assertion `vmap.initialized' failed).",
              failure_text([] { gen::getOpt("n", 0); }));
}

// Indices count positional arguments only: "second" has index 1 although "-n" and "5" stand before
// it. An index past the end gives the default.
TEST(GetOpt, PositionalLookups) {
    parse({"first", "-n", "5", "second"});
    EXPECT_EQ("first", static_cast<std::string>(gen::getOpt(0, std::string("none"))));
    EXPECT_EQ("second", static_cast<std::string>(gen::getOpt(1, std::string("none"))));
    EXPECT_EQ("none", static_cast<std::string>(gen::getOpt(2, std::string("none"))));
}

// Each argument contributes its length and then its character codes, so "-n" "5" becomes 2, 45,
// 110, 1, 53. The lengths keep argument boundaries in the seed: "-n=5" sets the same option but
// gives different words and another random stream.
TEST(RegisterGen, SeedsFromTheExactArgumentText) {
    struct Row { Args args; std::vector<uint32_t> words; };
    const Row rows[] = {
        {{}, {}},
        {{"-n", "5"}, {2, 45, 110, 1, 53}},
        {{"-n=5"}, {4, 45, 110, 61, 53}},
        {{"-n", "100"}, {2, 45, 110, 3, 49, 48, 48}},
        {{"-", "--", "x"}, {1, 45, 2, 45, 45, 1, 120}},          // everything counts, "--" and after too
        {{"\xE9", ""}, {1, 0xFFFFFFE9u, 0}},                      // bytes are signed
    };
    for (const Row& row : rows) {
        // A known different state comes first, so a row passes only if registerGen really replaces
        // it, even when there are no arguments and the word list is empty.
        gen::rnd.seed(12345u);
        register_gen(row.args);
        ReferenceSource reference(row.words);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(reference.out(), gen::rnd.next()) << testing::PrintToString(row.args);
    }
}
