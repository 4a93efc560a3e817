// Checker verdicts and the common frame of the checkers: a checker reads the
// test, the reference answer and a solver's output from three files and
// ends with the verdict as its exit status and a one-line reason on
// standard error.
#pragma once

#include <string>

namespace judge {

enum class Verdict : int {
    accepted = 0,
    wrong_answer = 1,
    presentation_error = 2,
    failure = 3,  // the checker cannot judge: bad reference answer or files
};

struct Outcome {
    Verdict verdict;
    std::string reason;
};

const char* verdict_name(Verdict verdict);

using CheckFunction = Outcome (*)(const std::string& input, const std::string& answer, const std::string& output);

// argv: <name> <input file> <answer file> <output file>.
int run_checker(const char* name, int argc, char** argv, CheckFunction check);

}  // namespace judge
