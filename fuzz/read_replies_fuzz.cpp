// Fuzzes the replies readers on any bytes: reply_tally and the kit's
// reply_count run in-process through the call their main makes and either
// answer two numbers "B A" or refuse with their one-line message. Constant
// time past the reading.
#include <cstdint>
#include <iostream>
#include <string>

#include "fuzz/support/outcome.hpp"

#include "judge/replies/reply_count_solver.hpp"
#include "solvers/replies/reply_tally_solver.hpp"

namespace {

void check_answer(const std::string& input, const char* program, const fuzz::ConsoleRun& run) {
    if (!fuzz::answered_or_refused(run, program)) return;
    // Two decimal integers of any length (reply_count's are 128-bit).
    const std::string& out = run.out;
    size_t space = out.find(' ');
    auto decimal = [](const std::string& token) {
        std::string digits = token.size() > 1 && token[0] == '-' ? token.substr(1) : token;
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos &&
               (digits.size() == 1 || digits[0] != '0') && token != "-0";
    };
    bool shaped = space != std::string::npos && out.back() == '\n' && decimal(out.substr(0, space)) &&
                  decimal(out.substr(space + 1, out.size() - space - 2));
    fuzz::require(shaped, std::string(program) + " answers in the wrong shape",
                  "input: " + input.substr(0, 400) + "\n" + fuzz::describe(run));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    check_answer(input, "reply_tally", fuzz::run_console(replies::run_reply_tally, input));
    check_answer(input, "reply_count", fuzz::run_console(judge::reply_count::run_reply_count, input));
    return 0;
}
