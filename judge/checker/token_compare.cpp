// Token comparison; see token_compare.hpp.
#include "judge/checker/token_compare.hpp"

#include <algorithm>

#include "judge/support/strict_reader.hpp"
#include "judge/support/token_stream.hpp"

namespace judge {

namespace {

// The verdict on the first pair of tokens that differ; `number` counts the
// tokens read so far from the longer side.
[[gnu::cold]] Outcome mismatch(std::optional<std::string_view> want, std::optional<std::string_view> got,
                               size_t number) {
    std::string where = "token " + std::to_string(number);
    if (!got) return {Verdict::wrong_answer, where + ": output ends, expected " + quote_token(*want)};
    if (!want) return {Verdict::wrong_answer, where + ": extra token " + quote_token(*got)};
    return {Verdict::wrong_answer, where + ": expected " + quote_token(*want) + ", found " + quote_token(*got)};
}

}  // namespace

Outcome compare_tokens(const std::string&, const std::string& answer, const std::string& output) {
    TokenStream expected(answer), found(output);
    for (;;) {
        auto want = expected.next();
        auto got = found.next();
        if (!want && !got) return {Verdict::accepted, std::to_string(expected.count()) + " tokens"};
        if (!got || !want || *want != *got) return mismatch(want, got, std::max(expected.count(), found.count()));
    }
}

}  // namespace judge
