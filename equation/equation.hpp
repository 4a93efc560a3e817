// The equation model: a left side of blocks (products) summed modulo MOD,
// the test line that joins the generator to the solvers, and the digit
// helpers whose exact semantics the generator and several solvers share.
// eval and print_test are linear in the number count.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace equation {

constexpr int64_t MOD = 1000000007;
// The largest value a changed number may take.
constexpr int64_t MAX_VALUE = MOD - 1;

// 10^0 .. 10^18: every power of ten a signed 64-bit number has.
constexpr std::array<int64_t, 19> POW10 = {1,
                                           10,
                                           100,
                                           1000,
                                           10000,
                                           100000,
                                           1000000,
                                           10000000,
                                           100000000,
                                           1000000000,
                                           10000000000,
                                           100000000000,
                                           1000000000000,
                                           10000000000000,
                                           100000000000000,
                                           1000000000000000,
                                           10000000000000000,
                                           100000000000000000,
                                           1000000000000000000};

using Block = std::vector<int64_t>;
using Blocks = std::vector<Block>;

// Sum of block products modulo MOD; an empty block counts 1. Truncating
// remainders throughout, so negative numbers can give a negative result.
// Takes any range of blocks of numbers (Blocks, or a view of flat storage).
template <class BlockRange>
int64_t eval(const BlockRange& blocks) {
    int64_t result = 0;
    for (const auto& block : blocks) {
        int64_t prod = 1;
        for (int64_t v : block) prod = prod * v % MOD;
        result = (result + prod) % MOD;
    }
    return result;
}

// Writes "a * b + c = V\n": one space between tokens, nothing else.
void print_test(const Blocks& blocks, int64_t value, std::ostream& out);
void print_test(const Blocks& blocks, int64_t value);  // to standard output

// Decimal digit count; 1 for every x below 10 (0 and negatives included).
int64_t get_number_len(int64_t x);

// Digit positions in which a and b differ, read from the units up while
// either is above 0 (meant for non-negative numbers).
int differing_digits(int64_t a, int64_t b);

// x with the digit of weight p (a power of ten) replaced by d:
// x + (d - (x / p) % 10) * p, with truncating division.
int64_t set_digit(int64_t x, int64_t p, int64_t d);

}  // namespace equation
