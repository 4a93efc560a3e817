// case_table <table file> <program>: one GoogleTest test per case of the
// table, each running the program and comparing its output byte for byte.
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

#include "tests/support/case_table.hpp"
#include "tests/support/run_program.hpp"

namespace {

class CaseTest : public testing::Test {
public:
    CaseTest(std::string program, Case c) : program_(std::move(program)), case_(std::move(c)) {}
    // A signal stops the test at once: status is then still -1, which would satisfy a "nonzero"
    // case. The later checks use EXPECT, so one run reports wrong output, status and error text
    // together.
    void TestBody() override {
        SCOPED_TRACE("case at line " + std::to_string(case_.line) + ": " + case_.name);
        ProgramResult r = run_program(program_, case_.args, case_.input);
        ASSERT_TRUE(r.exited()) << "ended by signal " << r.signal << "\nstderr: " << r.err;
        EXPECT_EQ(case_.output, r.out);
        if (case_.status) {
            EXPECT_EQ(*case_.status, r.status) << "stderr: " << r.err;
        } else {
            EXPECT_NE(0, r.status);
        }
        if (case_.err_contains) {
            EXPECT_NE(std::string::npos, r.err.find(*case_.err_contains)) << "stderr: " << r.err;
        }
    }

private:
    std::string program_;
    Case case_;
};

// Characters other than letters and digits become '_', so different case names can turn out alike;
// the index keeps them apart. "a b" at index 0 gives "0_a_b", "a-b" at index 3 gives "3_a_b".
std::string test_name(size_t index, const std::string& name) {
    std::string s = std::to_string(index) + "_";
    for (char c : name) s += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the argc check, because GoogleTest removes the flags it recognises from
    // argv.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::cerr << "usage: case_table <table file> <program>\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "case_table: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::vector<Case> cases;
    try {
        cases = parse_case_table(text.str());
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 2;
    }
    // With no tests registered, RUN_ALL_TESTS would normally report success.
    if (cases.empty()) {
        std::cerr << argv[1] << ": no cases\n";
        return 2;
    }
    std::string program = argv[2];
    // Without a slash, npos + 1 wraps to 0 and the whole string is kept.
    std::string suite = program.substr(program.find_last_of('/') + 1);
    for (size_t i = 0; i < cases.size(); ++i) {
        Case c = cases[i];
        if (c.err_contains) c.err_contains = with_program_name(*c.err_contains, program);
        // The factory runs later, inside RUN_ALL_TESTS, so it captures copies; GoogleTest deletes
        // the test it returns. Table path and line make the table entry the test's source
        // location.
        testing::RegisterTest(suite.c_str(), test_name(i, c.name).c_str(), nullptr, nullptr, argv[1], c.line,
                              [program, c]() -> testing::Test* { return new CaseTest(program, c); });
    }
    return RUN_ALL_TESTS();
}
