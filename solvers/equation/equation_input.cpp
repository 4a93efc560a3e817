#include "equation_input.hpp"

#include <cctype>
#include <charconv>
#include <istream>
#include <iterator>
#include <string>

namespace equation {

namespace {

// Tokens as formatted stream input sees them: a number is an optional sign
// and digits, and reading stops right after the digits ("12abc" gives 12,
// then "abc"); a word runs to the next white space.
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
        while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    int64_t number(const std::string& what) {
        if (at_end()) throw InputError("the input ended where " + what + " was expected");
        size_t start = pos_;
        size_t digits = pos_;
        if (text_[digits] == '+' || text_[digits] == '-') ++digits;
        const char* first = text_.data() + digits;
        const char* last = text_.data() + text_.size();
        int64_t magnitude = 0;
        auto [end, error] = std::from_chars(first, last, magnitude);
        bool negative = text_[start] == '-';
        // from_chars takes no sign of its own, and a magnitude that does not
        // fit is no number for 64-bit input either.
        if (first == last || !std::isdigit(static_cast<unsigned char>(*first)) || error != std::errc())
            throw InputError("expected " + what + ", found \"" + word() + "\"");
        pos_ = end - text_.data();
        int64_t x = negative ? -magnitude : magnitude;
        if (x < 0 || x > MAX_VALUE)
            throw InputError(what + " " + std::to_string(x) + " is outside 0..1000000006");
        return x;
    }

private:
    void skip_space() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }

    std::string text_;
    size_t pos_ = 0;
};

}  // namespace

EquationTest read_equation(std::istream& in) {
    Scanner scan(std::string(std::istreambuf_iterator<char>(in), {}));
    EquationTest test;
    test.blocks.emplace_back();
    test.positions.emplace_back();
    int32_t position = 1;
    while (true) {
        test.blocks.back().push_back(scan.number("a number"));
        test.positions.back().push_back(position);
        if (scan.at_end()) throw InputError("the input ended before \"=\"");
        std::string token = scan.word();
        if (token == "=") break;
        if (token == "+") {
            test.blocks.emplace_back();
            test.positions.emplace_back();
        }
        ++position;
    }
    test.value = scan.number("the claimed value");
    return test;
}

}  // namespace equation
