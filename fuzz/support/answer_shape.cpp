// Shape checks of solver answers shared by the harnesses; linear in the
// answer's length.
#include <cerrno>
#include <cstdlib>

#include "fuzz/support/validated_reference.hpp"

namespace fuzz {

// Every number needs one space after it, the last included: count 2 takes "3 -1 \n", count 0 only
// "\n".
bool integers_then_line_feed(const std::string& text, long long count, long long lo, long long hi) {
    size_t pos = 0;
    for (long long i = 0; i < count; ++i) {
        size_t space = text.find(' ', pos);
        if (space == std::string::npos || space == pos) return false;
        std::string token = text.substr(pos, space - pos);
        if (token.find_first_not_of("-0123456789") != std::string::npos) return false;
        // strtoll sets errno on overflow but never clears it, so a stale value would reject a good
        // token.
        errno = 0;
        char* end = nullptr;
        long long value = std::strtoll(token.c_str(), &end, 10);
        if (errno != 0 || *end != '\0' || value < lo || value > hi) return false;
        // Converting back rejects spellings strtoll accepts, such as "007" or "-0".
        if (std::to_string(value) != token) return false;
        pos = space + 1;
    }
    // The size test comes first and fails on any extra token.
    return text.size() == pos + 1 && text[pos] == '\n';
}

}  // namespace fuzz
