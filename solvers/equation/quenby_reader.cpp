#include "solvers/equation/quenby_reader.hpp"

#include <charconv>
#include <cstring>
#include <istream>
#include <optional>
#include <string>

#include "equation/equation.hpp"

namespace eqsolve {

namespace {

// White space as the standard streams see it in the "C" locale, which the
// solvers never change.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_digit(char c) { return '0' <= c && c <= '9'; }

// Tokens as formatted stream input sees them: a number is an optional sign
// and digits, and reading stops right after the digits ("12abc" gives 12,
// then "abc"); a word runs to the next white space. The text passes through
// a buffer of a fixed size, read in chunks: a test of millions of numbers
// is tens of megabytes, and holding it whole costs a fresh page for every
// 4 KB. A token longer than the buffer makes it grow.
class Scanner {
public:
    explicit Scanner(std::istream& in) : in_(in), buffer_(CHUNK) {}

    bool at_end() {
        skip_space();
        return pos_ == end_;
    }

    std::string word() {
        size_t length = word_length();
        std::string text(buffer_.data() + pos_, length);
        pos_ += length;
        return text;
    }

    // The next word: '+' or '=' when it is exactly that, else 0.
    char operator_word() {
        size_t length = word_length();
        char first = buffer_[pos_];
        pos_ += length;
        return length == 1 && (first == '+' || first == '=') ? first : 0;
    }

    int64_t number(const char* what) {
        if (at_end()) throw InputError(std::string("the input ends where ") + what + " was expected");
        size_t sign = buffer_[pos_] == '+' || buffer_[pos_] == '-' ? 1 : 0;
        size_t digits = run(sign, is_digit);
        if (digits == 0) throw InputError(std::string("expected ") + what + ", found \"" + word() + "\"");
        const char* first = buffer_.data() + pos_ + sign;
        int64_t magnitude = 0;
        bool too_large = false;
        if (digits <= 18) {  // no 64-bit overflow
            for (const char* p = first; p != first + digits; ++p) magnitude = magnitude * 10 + (*p - '0');
        } else {
            too_large = std::from_chars(first, first + digits, magnitude).ec != std::errc();
        }
        int64_t x = sign == 1 && buffer_[pos_] == '-' ? -magnitude : magnitude;
        if (too_large || x < 0 || x > equation::MAX_VALUE)
            throw InputError(std::string(what) + " " + std::string(buffer_.data() + pos_, sign + digits) +
                             " is outside 0..1000000006");
        pos_ += sign + digits;
        return x;
    }

private:
    static constexpr size_t CHUNK = size_t{1} << 17;

    // Skips white space; then how many characters the word at pos_ has, all
    // of them buffered.
    size_t word_length() {
        skip_space();
        return run(0, [](char c) { return !is_space(c); });
    }

    void skip_space() {
        do {
            while (pos_ < end_ && is_space(buffer_[pos_])) ++pos_;
        } while (pos_ == end_ && fill());
    }

    // How many characters from pos_ + from on satisfy `in_run`, all of them
    // buffered (with the one after them, unless the input ends there).
    template <class InRun>
    size_t run(size_t from, InRun in_run) {
        size_t k = pos_ + from;
        while (true) {
            while (k < end_ && in_run(buffer_[k])) ++k;
            size_t length = k - pos_ - from;
            if (k < end_ || !fill()) return length;
            k = pos_ + from + length;  // fill() moved the text to the front
        }
    }

    // Reads more of the input behind what is buffered, first moving the
    // unread text to the front (and growing the buffer when it is full of
    // it). False at the end of the input.
    bool fill() {
        if (at_eof_) return false;
        if (pos_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
            end_ -= pos_;
            pos_ = 0;
        }
        if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
        size_t wanted = buffer_.size() - end_;
        in_.read(buffer_.data() + end_, static_cast<std::streamsize>(wanted));
        size_t got = static_cast<size_t>(in_.gcount());
        at_eof_ = got < wanted;
        end_ += got;
        return got > 0;
    }

    std::istream& in_;
    std::vector<char> buffer_;
    size_t pos_ = 0, end_ = 0;  // the unread text is buffer_[pos_, end_)
    bool at_eof_ = false;
};

// How many characters the stream holds from where it stands, where it can
// tell (a file).
std::optional<size_t> remaining_size(std::istream& in) {
    std::streambuf* buffer = in.rdbuf();
    const std::streampos failed(std::streamoff(-1));
    std::streampos here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    if (here == failed) return std::nullopt;
    std::streampos end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
    if (buffer->pubseekpos(here, std::ios::in) != here || end == failed || end < here) return std::nullopt;
    return static_cast<size_t>(end - here);
}

}  // namespace

EquationTest read_equation(std::istream& in) {
    EquationTest test;
    // Room for every number at once where the size is known: a number and
    // the operator after it take at least three characters ("1* 2" reads
    // 1, "*", 2), so the reservation covers any test, and the pages of it
    // that no number reaches are never touched.
    if (std::optional<size_t> size = remaining_size(in)) {
        test.numbers.reserve(*size / 3 + 1);
        test.block_starts.reserve(*size / 3 + 2);
    }
    Scanner scan(in);
    test.block_starts.push_back(0);
    while (true) {
        test.numbers.push_back(scan.number("a number"));
        if (scan.at_end()) throw InputError("the input ends before \"=\"");
        char word = scan.operator_word();
        if (word == '=') break;
        if (word == '+') test.block_starts.push_back(static_cast<uint32_t>(test.numbers.size()));
    }
    test.block_starts.push_back(static_cast<uint32_t>(test.numbers.size()));
    test.value = scan.number("the claimed value");
    return test;
}

}  // namespace eqsolve
