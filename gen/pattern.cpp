// Parser and drawing of patterns. Parsing is a single left-to-right pass
// over the text (recursive descent into groups); the tree of every parsed
// text is kept in a process-wide cache.
#include "gen/pattern.hpp"

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <string_view>

#include "gen/exception.hpp"

namespace gen {

namespace {

// One symbol read from the pattern text: a plain character, one of the
// eight control characters, or the end of the text.
struct Symbol {
    static constexpr int END = -1;
    int value = END;
    bool control = false;

    bool is(char c) const { return control && value == c; }
    bool isPlain(char c) const { return !control && value == c; }
    bool isDigit() const { return !control && value >= '0' && value <= '9'; }
};

struct Quantity {
    int min = 1;
    int max = 1;
};

class Parser {
public:
    explicit Parser(const std::string& text) : s(text) {}

    // Items and alternatives up to the end of the text or an unescaped ")",
    // which is consumed (so at the top level the rest is ignored).
    Pattern parsePattern();

private:
    Symbol peekAndMove();
    Symbol next() { return peekAndMove(); }
    Symbol peek();

    Quantity tryParseQuantity();
    Quantity parseRange();
    int readInt();
    std::string parseBlock();

    const std::string& s;
    std::size_t pos = 0;
};

bool isControl(char c) { return c != '\0' && std::string_view("()[]{}|?").find(c) != std::string_view::npos; }

Symbol Parser::peekAndMove() {
    if (pos >= s.size()) return Symbol{};
    char c = s[pos];
    bool escaped = c == '\\';
    if (escaped) {
        if (!(pos + 1 < s.size())) {
            throw Exception("Backslash at the end of the pattern is illegal", "pos+1 < s.size()");
        }
        c = s[pos + 1];
    }
    // Bytes above 127 would read as negative characters (one of them as the
    // end of the text): patterns are ASCII.
    if (static_cast<unsigned char>(c) > 127) throw Exception("Pattern characters must be ASCII", "c >= 0");
    pos += escaped ? 2 : 1;
    return Symbol{c, !escaped && isControl(c)};
}

Symbol Parser::peek() {
    std::size_t saved = pos;
    Symbol symbol = peekAndMove();
    pos = saved;
    return symbol;
}

Pattern leaf(std::string chars, Quantity count) {
    Pattern node;
    node.chars = std::move(chars);
    node.min = count.min;
    node.max = count.max;
    return node;
}

Pattern Parser::parsePattern() {
    std::vector<Pattern> alternatives;
    Pattern sequence;
    for (;;) {
        Symbol nxt = next();
        if (nxt.value == Symbol::END || nxt.is(')')) break;
        if (nxt.is('|')) {
            alternatives.push_back(std::move(sequence));
            sequence = Pattern();
        } else if (nxt.is('(')) {
            Pattern group;
            group.children.push_back(parsePattern());
            Quantity count = tryParseQuantity();
            group.min = count.min;
            group.max = count.max;
            sequence.children.push_back(std::move(group));
        } else if (nxt.is('[')) {
            std::string chars = parseBlock();
            sequence.children.push_back(leaf(std::move(chars), tryParseQuantity()));
        } else if (nxt.control) {
            throw InternalException("!control(nxt)");
        } else {
            std::string chars(1, static_cast<char>(nxt.value));
            sequence.children.push_back(leaf(std::move(chars), tryParseQuantity()));
        }
    }
    if (alternatives.empty()) return sequence;
    alternatives.push_back(std::move(sequence));
    Pattern alternation;
    alternation.isOrPattern = true;
    alternation.children = std::move(alternatives);
    return alternation;
}

Quantity Parser::tryParseQuantity() {
    Symbol symbol = peek();
    if (symbol.is('?')) {
        next();
        return {0, 1};
    }
    if (symbol.is('{')) return parseRange();
    return {1, 1};
}

Quantity Parser::parseRange() {
    next();  // the "{"
    int low = readInt();
    Symbol separator = next();
    if (separator.is('}')) return {low, low};
    if (!separator.isPlain(',') && !separator.isPlain('-')) throw Exception("cannot parse character range", "false");
    int high = readInt();
    if (!next().is('}')) throw InternalException("control(next()) == '}'");
    return {low, high};
}

int Parser::readInt() {
    if (!peek().isDigit()) throw InternalException("std::isdigit(peek())");
    long long value = 0;
    while (peek().isDigit()) {
        value = value * 10 + (next().value - '0');
        if (value > INT_MAX) throw Exception("Repetition count does not fit 32 bits", "value <= INT_MAX");
    }
    return static_cast<int>(value);
}

std::string Parser::parseBlock() {
    std::string chars;
    int last = 0;
    bool hasLast = false;
    bool inRange = false;
    while (!peek().is(']')) {
        Symbol symbol = next();
        // A control character other than "]" stands for the character 0.
        int c = symbol.control ? 0 : symbol.value;
        if (c == Symbol::END) throw InternalException("c != -1");
        if (c == '-' && hasLast) {
            if (inRange) throw Exception("invalid pattern", "!inRange");
            inRange = true;
        } else if (inRange) {
            if (c < last) throw Exception("invalid pattern", "c >= last");
            for (int code = last; code <= c; ++code) chars += static_cast<char>(code);
            hasLast = false;
            inRange = false;
        } else {
            // A "-" with nothing before it (first in the class, or right
            // after a range) is the character "-" itself.
            if (hasLast) chars += static_cast<char>(last);
            last = c;
            hasLast = true;
        }
    }
    next();  // the "]"
    if (inRange) throw InternalException("!inRange");
    if (hasLast) chars += static_cast<char>(last);
    std::sort(chars.begin(), chars.end());
    return chars;
}

std::map<std::string, Pattern>& cache() {
    static std::map<std::string, Pattern> patterns;
    return patterns;
}

// Wraps like the 32-bit count arithmetic it replaces: a span that does not
// fit becomes non-positive and the draw fails with "n > 0".
int countSpan(int min, int max) {
    return static_cast<int>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min) + 1u);
}

}  // namespace

Pattern::Pattern(const std::string& text) {
    auto& patterns = cache();
    auto found = patterns.find(text);
    if (found != patterns.end()) {
        *this = found->second;
        return;
    }
    *this = Parser(text).parsePattern();
    patterns.emplace(text, *this);
}

std::size_t Pattern::cacheSize() { return cache().size(); }

std::string Pattern::next(const Draw& draw) const {
    if (isOrPattern) {
        if (children.empty()) throw InternalException("!children.empty()");
        return children[draw(static_cast<int>(children.size()))].next(draw);
    }
    if (chars.empty() == children.empty()) throw InternalException("(!!chars.empty()) ^ (!!children.empty())");
    int count = min == max ? max : min + draw(countSpan(min, max));
    std::string result;
    for (int i = 0; i < count; ++i) {
        if (!chars.empty()) {
            result += chars[draw(static_cast<int>(chars.size()))];
        } else {
            for (const Pattern& child : children) result += child.next(draw);
        }
    }
    return result;
}

}  // namespace gen
