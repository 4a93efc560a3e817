// Fuzzes the token checker: the input is split into a reference answer and
// an output, and the verdict must be accepted exactly when both hold the same
// whitespace-separated tokens (compared here independently), wrong answer
// otherwise; the test text itself is ignored by the checker. Linear in the
// input's length.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/support/finding.hpp"
#include "judge/checker/token_compare.hpp"

namespace {

std::vector<std::string> tokens_of(const std::string& text) {
    const std::string separators(" \n\r\t\f\v");
    std::vector<std::string> tokens;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string::npos) {
        size_t end = text.find_first_of(separators, start);
        tokens.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? end : text.find_first_not_of(separators, end);
    }
    return tokens;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider provider(data, size);
    std::string answer = provider.ConsumeRandomLengthString(size);
    std::string output = provider.ConsumeRemainingBytesAsString();
    judge::Outcome outcome = judge::compare_tokens("", answer, output);
    const std::string evidence = "answer: " + answer + "\noutput: " + output + "\nverdict: " +
                                 judge::verdict_name(outcome.verdict) + ": " + outcome.reason;
    bool same = tokens_of(answer) == tokens_of(output);
    fuzz::require(outcome.verdict == (same ? judge::Verdict::accepted : judge::Verdict::wrong_answer),
                  same ? "check_tokens rejects equal token lists" : "check_tokens accepts different token lists",
                  evidence);
    fuzz::require(!outcome.reason.empty(), "check_tokens gives no reason", evidence);
    return 0;
}
