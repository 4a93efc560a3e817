#include "equation/equation.hpp"

#include <charconv>
#include <cstdint>
#include <iostream>

namespace equation {

namespace {

// Formats one number and its separator in a single write: millions of
// numbers go through the stream, so the formatting must be cheap.
void write_token(std::ostream& out, int64_t x, const char* separator, size_t separator_len) {
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + 20, x).ptr;
    for (size_t i = 0; i < separator_len; ++i) *end++ = separator[i];
    out.write(buffer, end - buffer);
}

}  // namespace

void print_test(const Blocks& blocks, int64_t value, std::ostream& out) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        for (size_t j = 0; j < block.size(); ++j) {
            if (j + 1 < block.size()) write_token(out, block[j], " * ", 3);
            else write_token(out, block[j], " ", 1);
        }
        out.write(i + 1 < blocks.size() ? "+ " : "= ", 2);
    }
    write_token(out, value, "\n", 1);
}

void print_test(const Blocks& blocks, int64_t value) { print_test(blocks, value, std::cout); }

int64_t get_number_len(int64_t x) {
    if (x < 10) return 1;
    int64_t c = 1;
    for (int64_t p = 10; p <= x; p *= 10) {
        ++c;
        if (p > INT64_MAX / 10) break;  // 19 digits: the next power would overflow
    }
    return c;
}

int differing_digits(int64_t a, int64_t b) {
    int count = 0;
    for (; a > 0 || b > 0; a /= 10, b /= 10) count += a % 10 != b % 10;
    return count;
}

int64_t set_digit(int64_t x, int64_t p, int64_t d) {
    // Equation data never overflows here; wrap rather than misbehave if a
    // number far outside the problem's range gets through.
    uint64_t change = static_cast<uint64_t>(d - (x / p) % 10) * static_cast<uint64_t>(p);
    return static_cast<int64_t>(static_cast<uint64_t>(x) + change);
}

}  // namespace equation
