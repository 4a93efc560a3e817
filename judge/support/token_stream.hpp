// Lenient reading of whitespace-separated tokens, as checkers read solver
// output: any run of spaces, tabs, carriage returns and line feeds separates
// two tokens. Linear in the text's length.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace judge {

class TokenStream {
public:
    explicit TokenStream(std::string_view text) : text_(text) {}

    // The next token, or nothing at the end of the text.
    std::optional<std::string_view> next();
    // Number of tokens handed out so far.
    size_t count() const { return count_; }

private:
    std::string_view text_;
    size_t pos_ = 0;
    size_t count_ = 0;
};

// A token read as a canonical decimal integer (optional '-', no leading
// zeros, no "-0") that fits 64 bits. `fault` says why the token is not one
// ("leading zero", ...) and is null when it is; `value` is meaningful only
// then.
struct CanonicalInt {
    int64_t value = 0;
    const char* fault = nullptr;
};
CanonicalInt parse_canonical_int(std::string_view token);

}  // namespace judge
