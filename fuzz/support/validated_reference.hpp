// The property of the validator harnesses: a validator ends with status 0 or
// with its one-line message; and what it accepts, the problem's reference
// solver answers (status 0, never a refusal or a crash) with an answer of
// the right shape. The caller passes both renamed main() functions and the
// shape check. Costs one validator run and, on acceptance, one solver run.
#pragma once

#include <string>

#include "fuzz/support/console.hpp"
#include "fuzz/support/outcome.hpp"

namespace fuzz {

template <class Validator, class Reference, class AnswerCheck>
void check_validated_reference(const std::string& input, const char* validator_name, Validator validator,
                               const char* reference_name, Reference reference, AnswerCheck answer_is_right) {
    ConsoleRun verdict = run_console(validator, input);
    if (!answered_or_refused(verdict, validator_name)) return;
    require(verdict.out.empty(), std::string(validator_name) + " writes to standard output", describe(verdict));
    ConsoleRun solved = run_console(reference, input);
    const std::string evidence = "input: " + input.substr(0, 400) + "\n" + describe(solved);
    require(solved.status == 0, std::string(reference_name) + " does not answer a test " + validator_name + " accepts",
            evidence);
    answered_or_refused(solved, reference_name);
    require(answer_is_right(input, solved.out),
            std::string(reference_name) + " answers a test " + validator_name + " accepts in the wrong shape", evidence);
}

// Reads `count` integers from the front of `text`, each followed by one
// space, then a line feed and nothing more; false when the text is not so.
bool integers_then_line_feed(const std::string& text, long long count, long long lo, long long hi);

}  // namespace fuzz
