// Pattern: a random string drawn from a small regular-expression-like
// pattern. Grammar: characters, escapes (\c is always the plain c), groups
// "(...)", classes "[a-z0-9]", alternation "|", and the counts "?", "{a}",
// "{a,b}" or "{a-b}"; no "*" or "+". Patterns are ASCII. A pattern text is
// parsed once per process (a cache keyed by the text); drawing is linear in
// the length of the result.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace gen {

class Pattern {
public:
    // f(n) draws an integer in 0..n-1.
    using Draw = std::function<int(int)>;

    // An empty node; it fails when drawn.
    Pattern() = default;
    // Parses the text, or copies the tree cached for the same text. Throws
    // Exception or InternalException on a malformed pattern.
    explicit Pattern(const std::string& text);

    // Draws one string. The draws, in order: a choice f(children) at an
    // alternation; a count f(max - min + 1) where min != max; then per
    // repetition one f(chars) for a leaf (even a single-character one), or
    // the children's draws in order.
    std::string next(const Draw& draw) const;

    // Number of distinct pattern texts parsed so far in this process.
    static std::size_t cacheSize();

    // The tree. A leaf draws one of `chars` (duplicates weigh more); a
    // sequence or group draws its `children` in order; an alternation
    // (`isOrPattern`) draws one child. [min, max] is the repetition count.
    std::string chars;
    std::vector<Pattern> children;
    bool isOrPattern = false;
    int min = 1;
    int max = 1;
};

}  // namespace gen
