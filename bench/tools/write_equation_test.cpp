// Large equation tests for the bench sections of the equation solvers.
// Writes one test line on standard output:
//   write_equation_test big <damaged digits 1|2> <seed>
//     one block of 99,950 numbers below 1000000007 among five blocks of
//     1-9 numbers; that many digits of the big block damaged, V of the
//     undamaged left side
//   write_equation_test even <blocks> <seed> [<numbers>]
//     that many numbers (100,000 by default) below 1000000007 in equal
//     blocks; one digit damaged in each of two random numbers
//   write_equation_test tail <numbers> <seed>
//     digits 1-9 in blocks of about sqrt(numbers); the last number damaged,
//     so a depth-first repair search meets its repair only at the very end
//   write_equation_test equal <numbers> <value>
//     one block of equal numbers whose claimed value is one more than the
//     block's value, so that every search runs over the whole block
// Linear in the size of the test.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "equation/equation.hpp"

using equation::Blocks;
using equation::MOD;

namespace {

// Changes one digit of x: the value changes, keeps its digit count and a
// non-zero leading digit, and stays below MOD.
int64_t damage(int64_t x, std::mt19937_64& rng) {
    int64_t len = equation::get_number_len(x);
    for (;;) {
        int64_t position = static_cast<int64_t>(rng() % len);
        int64_t power = 1;
        for (int64_t k = 0; k < position; ++k) power *= 10;
        int64_t d = static_cast<int64_t>(rng() % 10);
        int64_t v = equation::set_digit(x, power, d);
        bool leading_ok = len == 1 || position + 1 < len || d != 0;
        if (v != x && leading_ok && v < MOD) return v;
    }
}

Blocks big(std::mt19937_64& rng) {
    Blocks blocks(6);
    size_t big_index = rng() % 6;
    for (size_t i = 0; i < blocks.size(); ++i) {
        size_t size = i == big_index ? 99950 : 1 + rng() % 9;
        for (size_t j = 0; j < size; ++j) blocks[i].push_back(static_cast<int64_t>(rng() % MOD));
    }
    return blocks;
}

// One or two different numbers of the largest block lose a digit.
void damage_big_block(Blocks& blocks, std::mt19937_64& rng, long damaged) {
    auto& block = *std::max_element(blocks.begin(), blocks.end(),
                                    [](const auto& a, const auto& b) { return a.size() < b.size(); });
    size_t first = rng() % block.size();
    block[first] = damage(block[first], rng);
    if (damaged == 2) {
        size_t second = (first + 1 + rng() % (block.size() - 1)) % block.size();
        block[second] = damage(block[second], rng);
    }
}

Blocks even(std::mt19937_64& rng, long count, long numbers) {
    Blocks blocks(static_cast<size_t>(std::max(1L, count)));
    long size = std::max(1L, numbers / std::max(1L, count));
    for (auto& block : blocks)
        for (long j = 0; j < size; ++j) block.push_back(static_cast<int64_t>(rng() % MOD));
    return blocks;
}

void damage_two(Blocks& blocks, std::mt19937_64& rng) {
    for (int k = 0; k < 2; ++k) {
        auto& block = blocks[rng() % blocks.size()];
        size_t j = rng() % block.size();
        block[j] = damage(block[j], rng);
    }
}

Blocks tail(std::mt19937_64& rng, long numbers) {
    Blocks blocks;
    size_t width = static_cast<size_t>(std::max(1.0, std::sqrt(static_cast<double>(numbers))));
    for (long k = 0; k < numbers; ++k) {
        if (k % width == 0) blocks.emplace_back();
        blocks.back().push_back(1 + static_cast<int64_t>(rng() % 9));
    }
    return blocks;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::string mode = argc > 1 ? argv[1] : "";
    bool known = mode == "big" || mode == "even" || mode == "tail" || mode == "equal";
    if (!known || argc < 4 || argc > (mode == "even" ? 5 : 4)) {
        std::cerr << "usage: write_equation_test big <1|2> <seed> | even <blocks> <seed> [<numbers>]"
                     " | tail <numbers> <seed> | equal <numbers> <value>\n";
        return 2;
    }
    long parameter = std::atol(argv[2]);
    uint64_t third = std::strtoull(argv[3], nullptr, 10);
    std::mt19937_64 rng(third);
    if (mode == "equal") {
        Blocks blocks(1, equation::Block(static_cast<size_t>(parameter), static_cast<int64_t>(third)));
        equation::print_test(blocks, (equation::eval(blocks) + 1) % MOD);
        return 0;
    }
    Blocks blocks;
    if (mode == "big") blocks = big(rng);
    if (mode == "even") blocks = even(rng, parameter, argc == 5 ? std::atol(argv[4]) : 100000);
    if (mode == "tail") blocks = tail(rng, parameter);
    int64_t value = equation::eval(blocks);
    if (mode == "big") damage_big_block(blocks, rng, parameter);
    if (mode == "even") damage_two(blocks, rng);
    if (mode == "tail") blocks.back().back() = damage(blocks.back().back(), rng);
    equation::print_test(blocks, value);
}
