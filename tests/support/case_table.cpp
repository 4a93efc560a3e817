/*
 * Parses the text of a case table into Case records and puts a program's name into expected text.
 * parse_case_table goes line by line: a `case` line opens a record, and each later field line adds
 * to the most recent one. Field values pass through words(), which splits them and decodes
 * escapes. The first malformed line throws std::runtime_error with its line number, so no partial
 * table is returned.
 */
#include "tests/support/case_table.hpp"

#include <cctype>
#include <stdexcept>

namespace {

[[noreturn]] void fail(int line, const std::string& what) {
    throw std::runtime_error("case table line " + std::to_string(line) + ": " + what);
}

// Returns -1 for a character that is not a hex digit, which the \x escape turns into an error.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Splits a field value into words: quoted words with escapes, or bare words.
std::vector<std::string> words(const std::string& s, int line, bool quoted_only) {
    std::vector<std::string> result;
    size_t i = 0;
    while (true) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i == s.size()) return result;
        std::string word;
        // A quote opens a string only at the start of a word; inside a bare word it is an ordinary
        // character, and so is a backslash.
        if (s[i] != '"') {
            if (quoted_only) fail(line, "expected a quoted string");
            while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) word += s[i++];
            result.push_back(word);
            continue;
        }
        ++i;
        while (true) {
            if (i == s.size()) fail(line, "unterminated string");
            char c = s[i++];
            if (c == '"') break;
            if (c != '\\') {
                word += c;
                continue;
            }
            if (i == s.size()) fail(line, "unterminated escape");
            char e = s[i++];
            switch (e) {
                case 'n': word += '\n'; break;
                case 't': word += '\t'; break;
                case 'r': word += '\r'; break;
                case '\\': word += '\\'; break;
                case '"': word += '"'; break;
                // Takes exactly two digits: \x41 gives 4 * 16 + 1 = 65, and a third digit would be
                // plain text. The bounds tests keep a value that ends early from being read past
                // its end.
                case 'x': {
                    int hi = i < s.size() ? hex_digit(s[i]) : -1;
                    int lo = i + 1 < s.size() ? hex_digit(s[i + 1]) : -1;
                    if (hi < 0 || lo < 0) fail(line, "bad \\x escape");
                    word += static_cast<char>(hi * 16 + lo);
                    i += 2;
                    break;
                }
                default: fail(line, std::string("unknown escape \\") + e);
            }
        }
        result.push_back(word);
    }
}

std::string joined(const std::vector<std::string>& pieces) {
    std::string s;
    for (const auto& p : pieces) s += p;
    return s;
}

}  // namespace

std::vector<Case> parse_case_table(const std::string& text) {
    std::vector<Case> cases;
    int line_number = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        // Steps past the line feed. After a last line without one, pos exceeds the size and the
        // loop ends.
        pos = end + 1;
        ++line_number;

        size_t first = line.find_first_not_of(" \t");
        // Skipped lines have already been counted, so reported numbers match the text. A # later
        // in a line belongs to the value.
        if (first == std::string::npos || line[first] == '#') continue;
        // Only the first colon separates, so a value may contain more of them.
        size_t colon = line.find(':');
        if (colon == std::string::npos) fail(line_number, "expected 'field: value'");
        std::string field = line.substr(first, colon - first);
        std::string value = line.substr(colon + 1);

        if (field == "case") {
            Case c;
            size_t v = value.find_first_not_of(" \t");
            c.name = v == std::string::npos ? "" : value.substr(v);
            c.line = line_number;
            cases.push_back(c);
            continue;
        }
        if (cases.empty()) fail(line_number, "field before the first 'case:'");
        // Fetched anew for each line, because a push_back may move the records.
        Case& c = cases.back();
        if (field == "args") {
            for (auto& w : words(value, line_number, false)) c.args.push_back(w);
        } else if (field == "in") {
            // Repeated lines are concatenated with nothing between them; a line feed must be
            // written as \n.
            c.input += joined(words(value, line_number, true));
        } else if (field == "out") {
            c.output += joined(words(value, line_number, true));
        } else if (field == "err") {
            // An err line with an empty string still sets the optional, unlike a case with no err
            // line.
            c.err_contains = c.err_contains.value_or("") + joined(words(value, line_number, true));
        } else if (field == "status") {
            auto w = words(value, line_number, false);
            if (w.size() != 1) fail(line_number, "status takes one word");
            if (w[0] == "nonzero") {
                // An empty optional stands for "nonzero"; a later status line replaces an earlier
                // one.
                c.status.reset();
            } else {
                try {
                    c.status = std::stoi(w[0]);
                } catch (const std::exception&) {
                    fail(line_number, "status is a number or 'nonzero'");
                }
            }
        } else {
            fail(line_number, "unknown field '" + field + "'");
        }
    }
    return cases;
}

std::string with_program_name(const std::string& text, const std::string& program_path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    const std::string name = program_path.substr(program_path.find_last_of('/') + 1);
    const std::string placeholder = PROGRAM_PLACEHOLDER;
    std::string result;
    size_t from = 0;
    // The search resumes behind the placeholder in the source text, so an inserted name is not
    // itself searched.
    for (size_t at; (at = text.find(placeholder, from)) != std::string::npos; from = at + placeholder.size())
        result += text.substr(from, at - from) + name;
    return result + text.substr(from);
}
