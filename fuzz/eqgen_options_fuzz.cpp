// Fuzzes eqgen's command line: the input, split at NUL bytes, is the argument
// list. Reading the options either succeeds or fails with the runtime's
// gen::Exception and its text (any other exception escapes and is a finding).
// eqgen itself then runs in-process through the call its main makes whenever
// the number count keeps a run short, and must either write one test line, or
// end with "eqgen: <reason>" and no output. Options may ask for numbers
// outside the problem's range and for empty blocks, which print as nothing
// before their "+": the line is checked for its layout only. Linear in the
// arguments plus the test's size.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "fuzz/support/outcome.hpp"

#include "eqgen/eqgen_run.hpp"

namespace {

// Runs with more numbers than this are skipped: they add time, not paths.
constexpr int64_t max_numbers = 1000;
constexpr size_t max_split_length = 64;

std::vector<std::string> arguments_of(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"eqgen"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(current);
    return args;
}

bool integer_token(const std::string& token) {
    std::string digits = token.size() > 1 && token[0] == '-' ? token.substr(1) : token;
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos &&
           (digits.size() == 1 || digits[0] != '0') && token != "-0";
}

// "<left side> = V\n" with single spaces; the left side is numbers joined by
// " * " inside a block and " + " between blocks, where a block may be empty.
bool test_line(const std::string& out) {
    if (out.empty() || out.back() != '\n' || out.find('\n') != out.size() - 1) return false;
    std::vector<std::string> tokens;
    size_t start = 0;
    for (size_t space; (space = out.find(' ', start)) != std::string::npos; start = space + 1)
        tokens.push_back(out.substr(start, space - start));
    tokens.push_back(out.substr(start, out.size() - 1 - start));
    if (tokens.size() < 2 || tokens[tokens.size() - 2] != "=" || !integer_token(tokens.back())) return false;
    bool after_number = false;
    for (size_t k = 0; k + 2 < tokens.size(); ++k) {
        const std::string& token = tokens[k];
        if (token == "*") {
            if (!after_number || k + 3 >= tokens.size() || !integer_token(tokens[k + 1])) return false;
            after_number = false;
        } else if (token == "+") {
            after_number = false;
        } else if (integer_token(token) && !after_number) {
            after_number = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args = arguments_of(data, size);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());

    bool read = false;
    eqgen::Settings settings;
    try {
        gen::parseArgs(argc, argv.data());
        gen::registerGen(argc, argv.data(), 1);
        settings = eqgen::read_settings();
        read = true;
    } catch (const gen::Exception& failure) {
        fuzz::require(failure.what()[0] != '\0', "eqgen's option reading fails without a text");
    }
    if (read && (settings.n > max_numbers || settings.n < -max_numbers || settings.split_mode.size() > max_split_length))
        return 0;

    fuzz::ConsoleRun run = fuzz::run_console([&] { return eqgen::run_eqgen(argc, argv.data()); }, "");
    std::string shown;
    for (const std::string& arg : args) shown += " '" + arg + "'";
    const std::string evidence = "arguments:" + shown + "\n" + fuzz::describe(run);
    if (!fuzz::answered_or_refused(run, "eqgen")) return 0;
    fuzz::require(read, "eqgen writes a test although its options cannot be read", evidence);
    fuzz::require(test_line(run.out), "eqgen writes something other than one test line", evidence);
    return 0;
}
