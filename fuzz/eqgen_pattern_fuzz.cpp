// Fuzzes the generator runtime's pattern strings: the input is a pattern
// text. Parsing either succeeds or fails with gen::Exception and its text. A
// parsed pattern is drawn from through the runtime's random source; a draw
// either fails with gen::Exception (a count range that is empty) or gives a
// string the parsed tree matches, whose every character the text names
// (written, escaped or inside a written range). Draws that could exceed a
// few hundred characters are skipped. Linear in the text and the draws.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/finding.hpp"
#include "gen/exception.hpp"
#include "gen/pattern.hpp"
#include "gen/random.hpp"

namespace {

constexpr int64_t max_draw_length = 256;

// The longest string the tree can give, capped just above max_draw_length.
int64_t longest(const gen::Pattern& p) {
    int64_t one = 0;
    if (p.isOrPattern) {
        for (const auto& child : p.children) one = std::max(one, longest(child));
        return one;
    }
    if (!p.chars.empty()) one = 1;
    for (const auto& child : p.children) one = std::min(one + longest(child), max_draw_length + 1);
    return std::min<int64_t>(one * std::max(p.max, 0), max_draw_length + 1);
}

// Every end in `text` at which the tree can finish a match begun at one of
// `starts` (positions sorted, without repeats).
std::vector<size_t> match_ends(const gen::Pattern& p, const std::string& text, std::vector<size_t> starts);

// Whether the tree can match the empty string; then one more repetition
// of a group can always match nothing.
bool can_be_empty(const gen::Pattern& p);

bool repetition_can_be_empty(const gen::Pattern& p) {
    if (!p.chars.empty()) return false;
    return std::all_of(p.children.begin(), p.children.end(), [](const gen::Pattern& c) { return can_be_empty(c); });
}

bool can_be_empty(const gen::Pattern& p) {
    if (p.isOrPattern) {
        return std::any_of(p.children.begin(), p.children.end(), [](const gen::Pattern& c) { return can_be_empty(c); });
    }
    return p.min <= 0 || repetition_can_be_empty(p);
}

std::vector<size_t> one_repetition(const gen::Pattern& p, const std::string& text, const std::vector<size_t>& starts) {
    std::vector<size_t> ends;
    if (!p.chars.empty()) {
        for (size_t s : starts)
            if (s < text.size() && p.chars.find(text[s]) != std::string::npos) ends.push_back(s + 1);
        return ends;
    }
    ends = starts;
    for (const auto& child : p.children) ends = match_ends(child, text, ends);
    return ends;
}

std::vector<size_t> match_ends(const gen::Pattern& p, const std::string& text, std::vector<size_t> starts) {
    std::vector<size_t> ends;
    if (p.isOrPattern) {
        for (const auto& child : p.children) {
            std::vector<size_t> more = match_ends(child, text, starts);
            ends.insert(ends.end(), more.begin(), more.end());
        }
    } else {
        // Counts only as far as the text can take them: every repetition of
        // a non-empty match moves on by one character at least. No
        // repetition past the largest count is tried: nested groups would
        // double the work at every level. A repetition that can match
        // nothing keeps every end it reached, so past the text's length the
        // ends no longer change and stand for every larger count up to max.
        std::vector<size_t> current = std::move(starts);
        for (int64_t count = 0; !current.empty(); ++count) {
            if (count >= p.min) ends.insert(ends.end(), current.begin(), current.end());
            if (count >= p.max) break;
            if (count > static_cast<int64_t>(text.size()) + 1) {
                if (count < p.min && repetition_can_be_empty(p)) ends.insert(ends.end(), current.begin(), current.end());
                break;
            }
            current = one_repetition(p, text, current);
        }
    }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    return ends;
}

// Whether the pattern text names c: as one of its characters (escaped or
// not), inside a written range "x-y" (escapes decoded first: "\\-" is a "-"
// too), or as the character 0 that a control character inside a class
// stands for.
bool text_names(const std::string& text, char c) {
    struct Written {
        char value;
        bool control;
    };
    std::vector<Written> written;
    for (size_t i = 0; i < text.size(); ++i) {
        bool escaped = text[i] == '\\' && i + 1 < text.size();
        char value = escaped ? text[++i] : text[i];
        written.push_back({value, !escaped && std::string_view("()[]{}|?").find(value) != std::string_view::npos});
    }
    auto as_char = [](const Written& w) { return w.control ? '\0' : w.value; };
    if (c == '\0' && text.find('[') != std::string::npos) return true;
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i].value == c) return true;
        if (i + 2 < written.size() && written[i + 1].value == '-' && as_char(written[i]) <= c &&
            c <= as_char(written[i + 2]))
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    gen::Pattern pattern;
    try {
        pattern = gen::Pattern(text);
    } catch (const gen::Exception& failure) {
        fuzz::require(failure.what()[0] != '\0', "a pattern fails without a text", "pattern: " + text);
        return 0;
    }
    if (longest(pattern) > max_draw_length) return 0;
    gen::Random random(static_cast<uint32_t>(size));
    for (int draw = 0; draw < 4; ++draw) {
        std::string drawn;
        try {
            drawn = pattern.next([&random](int n) { return random.next(n); });
        } catch (const gen::Exception& failure) {
            fuzz::require(failure.what()[0] != '\0', "a draw fails without a text", "pattern: " + text);
            return 0;
        }
        const std::string evidence = "pattern: " + text + "\ndrawn: " + drawn;
        std::vector<size_t> ends = match_ends(pattern, drawn, {0});
        fuzz::require(std::find(ends.begin(), ends.end(), drawn.size()) != ends.end(),
                      "a pattern draws a string its own tree does not match", evidence);
        for (char c : drawn)
            fuzz::require(text_names(text, c), "a pattern draws a character its text does not name", evidence);
    }
    return 0;
}
