// Fuzzes validate_replies; on every test it accepts, the kit's reference
// reply_count must answer "B A" with two non-negative counts. Both run
// in-process through the call their main makes. Constant time past the
// reading.
#include <climits>
#include <iostream>
#include <string>

#include "fuzz/support/validated_reference.hpp"

#include "judge/replies/reply_count_solver.hpp"
#include "judge/replies/validate_replies.hpp"

namespace {

bool two_counts(const std::string&, const std::string& answer) {
    size_t space = answer.find(' ');
    if (space == std::string::npos) return false;
    std::string spaced = answer.substr(0, space + 1) + answer.substr(space + 1, answer.size() - space - 2) + " \n";
    return answer.back() == '\n' && fuzz::integers_then_line_feed(spaced, 2, 0, LLONG_MAX);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::check_validated_reference(std::string(reinterpret_cast<const char*>(data), size), "validate_replies",
                                    judge::run_validate_replies, "reply_count", judge::reply_count::run_reply_count,
                                    two_counts);
    return 0;
}
