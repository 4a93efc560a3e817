#include "solvers/equation/quenby_reader.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <istream>
#include <string>

namespace eqsolve {

namespace {

// Tokens as formatted stream input sees them: a number is an optional sign
// and digits, and reading stops right after the digits ("12abc" gives 12,
// then "abc"); a word runs to the next white space.
// White space as the standard streams see it in the "C" locale, which the
// solvers never change.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

class Scanner {
public:
    explicit Scanner(std::string text) : text_(std::move(text)) {}

    bool at_end() {
        skip_space();
        return pos_ == text_.size();
    }

    std::string word() {
        skip_space();
        size_t start = pos_;
        while (pos_ < text_.size() && !is_space(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    int64_t number(const std::string& what) {
        if (at_end()) throw InputError("the input ends where " + what + " was expected");
        size_t start = pos_;
        size_t digits = pos_;
        if (text_[digits] == '+' || text_[digits] == '-') ++digits;
        const char* first = text_.data() + digits;
        const char* last = text_.data() + text_.size();
        int64_t magnitude = 0;
        auto [end, error] = std::from_chars(first, last, magnitude);
        // from_chars takes no sign of its own.
        if (first == last || !std::isdigit(static_cast<unsigned char>(*first)))
            throw InputError("expected " + what + ", found \"" + word() + "\"");
        pos_ = end - text_.data();
        auto outside = [&] { return InputError(what + " " + text_.substr(start, pos_ - start) + " is outside 0..1000000006"); };
        if (error != std::errc()) throw outside();  // too many digits for 64 bits
        int64_t x = text_[start] == '-' ? -magnitude : magnitude;
        if (x < 0 || x > equation::MAX_VALUE) throw outside();
        return x;
    }

    // How many numbers the block that starts here holds, as a capacity hint
    // read from the text up to the next "+" or "=": one more than its "*"
    // characters, and never more than a well-formed block of that length
    // can hold (a number, " * " and a number take at least 4 characters
    // more each), so that a malformed text cannot make a large reservation.
    size_t block_size_hint() const {
        size_t stars = 0, end = pos_;
        while (end < text_.size() && text_[end] != '+' && text_[end] != '=') stars += text_[end++] == '*';
        return std::min(stars + 1, (end - pos_ + 3) / 4 + 1);
    }

private:
    void skip_space() {
        while (pos_ < text_.size() && is_space(text_[pos_])) ++pos_;
    }

    std::string text_;
    size_t pos_ = 0;
};

// The whole input. Where the stream can tell how much is left (a file), the
// text is read in one piece: millions of numbers are tens of megabytes, and
// a buffer that grows by doubling copies them again and again. Whatever
// comes after that (a pipe, or a file that grew) is read in chunks.
std::string read_all(std::istream& in) {
    std::string text;
    std::streambuf* buffer = in.rdbuf();
    const std::streampos failed(std::streamoff(-1));
    std::streampos here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    std::streampos end = here == failed ? failed : buffer->pubseekoff(0, std::ios::end, std::ios::in);
    if (end != failed && buffer->pubseekpos(here, std::ios::in) == here && end > here) {
        text.resize(static_cast<size_t>(end - here));
        text.resize(static_cast<size_t>(buffer->sgetn(text.data(), static_cast<std::streamsize>(text.size()))));
    }
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, in.gcount());
    return text;
}

}  // namespace

EquationTest read_equation(std::istream& in) {
    std::string text = read_all(in);
    EquationTest test;
    // Room for every block at once: a left side of millions of blocks
    // would otherwise be moved again and again as the list grows.
    size_t pluses = std::count(text.begin(), text.end(), '+');
    test.blocks.reserve(pluses + 1);
    test.first_positions.reserve(pluses + 1);
    Scanner scan(std::move(text));
    test.blocks.emplace_back().reserve(scan.block_size_hint());
    test.first_positions.push_back(1);
    int32_t position = 1;
    while (true) {
        test.blocks.back().push_back(scan.number("a number"));
        if (scan.at_end()) throw InputError("the input ends before \"=\"");
        std::string token = scan.word();
        ++position;
        if (token == "=") break;
        if (token == "+") {
            test.blocks.emplace_back().reserve(scan.block_size_hint());
            test.first_positions.push_back(position);
        }
    }
    test.value = scan.number("the claimed value");
    return test;
}

}  // namespace eqsolve
