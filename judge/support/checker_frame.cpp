// Checker frame; see checker_frame.hpp.
#include "judge/support/checker_frame.hpp"

#include <exception>
#include <iostream>

#include "judge/support/text_files.hpp"

namespace judge {

// Turns a check's outcome into what a checker program reports. run_checker reads the three files
// in argument order, passes their texts to the check, prints the verdict's name with any reason,
// and returns the verdict's number as exit status. A std::exception from reading or checking
// becomes a failure carrying its message.
const char* verdict_name(Verdict verdict) {
    switch (verdict) {
        case Verdict::accepted: return "accepted";
        case Verdict::wrong_answer: return "wrong answer";
        case Verdict::presentation_error: return "presentation error";
        case Verdict::failure: return "checker failure";
    }
    return "checker failure";
}

int run_checker(const char* name, int argc, char** argv, CheckFunction check) {
    if (argc != 4) {
        std::cerr << name << ": usage: " << name << " <input> <answer> <output>\n";
        return static_cast<int>(Verdict::failure);
    }
    // Stays a failure unless check returns, so a file that cannot be read ends with status 3,
    // never as a wrong answer.
    Outcome outcome{Verdict::failure, ""};
    try {
        std::string input = read_file(argv[1]);
        std::string answer = read_file(argv[2]);
        std::string output = read_file(argv[3]);
        outcome = check(input, answer, output);
    } catch (const std::exception& e) {
        outcome = {Verdict::failure, e.what()};
    }
    std::cerr << verdict_name(outcome.verdict);
    if (!outcome.reason.empty()) std::cerr << ": " << outcome.reason;
    std::cerr << "\n";
    return static_cast<int>(outcome.verdict);
}

}  // namespace judge
