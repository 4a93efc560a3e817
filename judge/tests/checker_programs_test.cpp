// The checker programs end with the verdict as their exit status and the
// reason on standard error; their argument handling reports a checker
// failure (status 3).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "judge/tests/kit_program.hpp"
#include "tests/support/run_program.hpp"

namespace {

// Three files in a fresh temporary folder, removed with the fixture.
class CheckerRun : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/checker_test.XXXXXX";
        // mkdtemp writes the folder's name over the six X's, so the pattern must be a writable
        // array and not a string literal.
        ASSERT_NE(nullptr, mkdtemp(pattern));
        dir_ = pattern;
    }
    void TearDown() override {
        // rmdir removes only an empty folder, so the files go first; these names must match the
        // ones check() writes.
        for (const char* name : {"input", "answer", "output"}) std::remove((dir_ + "/" + name).c_str());
        rmdir(dir_.c_str());
    }
    // Writes the three texts and passes their paths in the order run_checker expects. Calling it
    // again within a test overwrites the files.
    ProgramResult check(const std::string& checker, const std::string& input, const std::string& answer,
                        const std::string& output) {
        std::vector<std::string> args;
        for (auto [name, text] : {std::pair{"input", input}, {"answer", answer}, {"output", output}}) {
            std::string path = dir_ + "/" + name;
            // The temporary stream closes at the end of this statement, so the text is on file
            // before the checker starts.
            std::ofstream(path, std::ios::binary) << text;
            args.push_back(path);
        }
        return run_program(kit_program(checker), args, "");
    }
    std::string dir_;
};

TEST_F(CheckerRun, EquationVerdictsAsExitStatus) {
    // The equation fails as given, 2 + 3 being 5; the repair makes it 9 + 5 = 14.
    const std::string test = "2 + 3 = 14\n", answer = "YES\n2\n1 9\n2 5\n";
    ProgramResult ok = check("check_equation", test, answer, "YES\n2\n1 9\n2 5\n");
    EXPECT_EQ(0, ok.status);
    // A find result of 0 means that the message starts with the word.
    EXPECT_EQ(0u, ok.err.find("accepted"));
    ProgramResult wrong = check("check_equation", test, answer, "NO\n");
    EXPECT_EQ(1, wrong.status);
    EXPECT_EQ("wrong answer: answered NO, but the equation can be repaired\n", wrong.err);
    // The count promises two changes but only one line follows, which is a fault of form and not
    // of value.
    ProgramResult malformed = check("check_equation", test, answer, "YES\n2\n1 9\n");
    EXPECT_EQ(2, malformed.status);
    EXPECT_EQ(0u, malformed.err.find("presentation error: "));
    // The output is the legal repair from above, so a reference that says NO must be at fault, and
    // the solver is not blamed.
    ProgramResult failure = check("check_equation", test, "NO\n", "YES\n2\n1 9\n2 5\n");
    EXPECT_EQ(3, failure.status);
    EXPECT_EQ(0u, failure.err.find("checker failure: "));
}

TEST_F(CheckerRun, TokenVerdictsAsExitStatus) {
    EXPECT_EQ(0, check("check_tokens", "3\n2 5\n1 7\n3 1\n", "12 1 7 \n", "12 1 7 \n").status);
    // Only the second token differs, and the message counts tokens from 1.
    ProgramResult wrong = check("check_tokens", "3\n2 5\n1 7\n3 1\n", "12 1 7 \n", "12 2 7 \n");
    EXPECT_EQ(1, wrong.status);
    EXPECT_EQ("wrong answer: token 2: expected '1', found '2'\n", wrong.err);
}

TEST(CheckerArguments, MissingFilesAreCheckerFailures) {
    for (const char* checker : {"check_equation", "check_tokens"}) {
        ProgramResult usage = run_program(kit_program(checker), {"only-one"}, "");
        EXPECT_EQ(3, usage.status) << checker;
        EXPECT_NE(std::string::npos, usage.err.find("usage")) << checker;
        // All three paths are missing, and the message must name the first, the input.
        ProgramResult missing = run_program(kit_program(checker), {"/nonexistent/a", "/nonexistent/b", "/nonexistent/c"}, "");
        EXPECT_EQ(3, missing.status) << checker;
        EXPECT_NE(std::string::npos, missing.err.find("cannot read /nonexistent/a")) << checker;
    }
}

}  // namespace
