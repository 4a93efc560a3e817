// Token comparison; see token_compare.hpp.
#include "token_compare.hpp"

#include "strict_reader.hpp"
#include "token_stream.hpp"

namespace judge {

// The first parameter, the test's input, is left unnamed because the verdict rests on the two
// texts alone.
Outcome compare_tokens(const std::string&, const std::string& answer, const std::string& output) {
    TokenStream expected(answer), found(output);
    for (;;) {
        auto want = expected.next();
        auto got = found.next();
        // The side that has ended stops counting, so the larger count numbers the token at fault:
        // 3 expected against 4 found gives "token 4".
        std::string where = "token " + std::to_string(expected.count() > found.count() ? expected.count() : found.count());
        if (!want && !got) return {Verdict::accepted, std::to_string(expected.count()) + " tokens"};
        // With the case of both ended gone, a missing token here means the other exists and can be
        // dereferenced.
        if (!got) return {Verdict::wrong_answer, where + ": output ends, expected " + quote_token(*want)};
        if (!want) return {Verdict::wrong_answer, where + ": extra token " + quote_token(*got)};
        if (*want != *got)
            return {Verdict::wrong_answer, where + ": expected " + quote_token(*want) + ", found " + quote_token(*got)};
    }
}

}  // namespace judge
