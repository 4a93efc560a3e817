// The case-table reader: exact bytes, escapes, defaults and syntax errors.
#include <gtest/gtest.h>

#include "tests/support/case_table.hpp"

TEST(CaseTable, ReadsFieldsEscapesAndDefaults) {
    auto cases = parse_case_table(
        "# comment\n"
        "case: first\n"
        "args: -n 5 \"-sm=\" \"a b\"\n"
        "in: \"2 + 3 = 14\\n\"\n"
        "out: \"YES\\n\" \"2\\n\"\n"
        "out: \"tab\\there \\\"q\\\" \\x41\\\\\"\n"
        "\n"
        "case: second\n"
        "status: nonzero\n"
        "err: \"n > 0\"\n");
    ASSERT_EQ(2u, cases.size());
    EXPECT_EQ("first", cases[0].name);
    EXPECT_EQ(2, cases[0].line);
    // Quotes group words and are then dropped: "a b" stays one argument.
    EXPECT_EQ((std::vector<std::string>{"-n", "5", "-sm=", "a b"}), cases[0].args);
    EXPECT_EQ("2 + 3 = 14\n", cases[0].input);
    // Pieces and repeated fields join with nothing between them; \x41 becomes A and the doubled
    // backslash becomes one.
    EXPECT_EQ("YES\n2\ntab\there \"q\" A\\", cases[0].output);
    // An empty optional never equals 0, so this also proves that the default is present.
    EXPECT_EQ(0, cases[0].status);
    EXPECT_FALSE(cases[0].err_contains);
    EXPECT_EQ("", cases[1].output);
    EXPECT_FALSE(cases[1].status.has_value());
    EXPECT_EQ("n > 0", *cases[1].err_contains);
}

TEST(CaseTable, RejectsMalformedEntriesWithTheirLine) {
    const char* bad[] = {
        "in: \"x\"\n",                        // field before any case
        "case: a\nout: \"open\n",             // unterminated string
        "case: a\nout: bare\n",               // text must be quoted
        "case: a\nstatus: maybe\n",           // status word
        "case: a\nwhat: \"x\"\n",             // unknown field
        "case: a\nout: \"\\q\"\n",            // unknown escape
        "case: a\nno colon here\n",
    };
    // This loop checks only that each text throws; the line number is tested separately below.
    for (const char* text : bad) EXPECT_THROW(parse_case_table(text), std::runtime_error) << text;
    try {
        parse_case_table("case: a\n\nstatus: maybe\n");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("line 3"));
    }
}

// Covers a path with folders, a bare name, two placeholders in one text, an unfinished placeholder
// that must stay as it is, and text without one.
TEST(CaseTable, ProgramPlaceholderBecomesTheProgramsFileName) {
    EXPECT_EQ("quenby_tl45: the input ends before \"=\"",
              with_program_name("{program}: the input ends before \"=\"", "/build/bin/quenby_tl45"));
    EXPECT_EQ("a: a, b", with_program_name("{program}: {program}, b", "a"));
    EXPECT_EQ("eqgen and {progra", with_program_name("{program} and {progra", "eqgen"));
    EXPECT_EQ("no placeholder", with_program_name("no placeholder", "bin/x"));
}
