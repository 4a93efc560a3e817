// The equation checker as a contest package's output validator:
// check_equation_feedback <input> <answer> <feedback dir>, the output on
// standard input. Exit status 42 accepted, 43 wrong answer (a malformed
// answer included), 1 when it cannot judge; the one-line reason goes to
// <feedback dir>/judgemessage.txt. Linear in the test's size.
#include <exception>
#include <fstream>
#include <iostream>

#include "judge/equation/equation_check.hpp"
#include "judge/support/text_files.hpp"

namespace {

constexpr int accepted_status = 42;
constexpr int wrong_answer_status = 43;
constexpr int failure_status = 1;

int status_of(judge::Verdict verdict) {
    switch (verdict) {
        case judge::Verdict::accepted: return accepted_status;
        case judge::Verdict::wrong_answer:
        case judge::Verdict::presentation_error: return wrong_answer_status;
        case judge::Verdict::failure: break;
    }
    return failure_status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: check_equation <input> <answer> <feedback dir> < output\n";
        return failure_status;
    }
    judge::Outcome outcome{judge::Verdict::failure, ""};
    try {
        std::ios::sync_with_stdio(false);
        outcome = judge::check_equation(judge::read_file(argv[1]), judge::read_file(argv[2]),
                                        judge::read_stream(std::cin));
    } catch (const std::exception& e) {
        outcome = {judge::Verdict::failure, e.what()};
    }
    std::string message = judge::verdict_name(outcome.verdict);
    if (!outcome.reason.empty()) message += ": " + outcome.reason;
    std::ofstream feedback(std::string(argv[3]) + "/judgemessage.txt");
    feedback << message << "\n";
    if (!feedback) {
        std::cerr << "check_equation: cannot write to the feedback folder " << argv[3] << "; " << message << "\n";
        return failure_status;
    }
    return status_of(outcome.verdict);
}
