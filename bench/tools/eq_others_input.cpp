// Large equation tests for the bench section of the block-change solvers,
// eq_hash and brisk_slow. Writes one test line on standard output:
//   eq_others_input big <damaged digits 1|2> <seed>
//     one block of 99,950 numbers below 1000000007 among five blocks of
//     1-9 numbers; that many digits of the big block damaged, V of the
//     undamaged left side
//   eq_others_input even <blocks> <seed>
//     100,000 numbers below 1000000007 in that many equal blocks; one digit
//     damaged in each of two random numbers
//   eq_others_input tail <numbers> <seed>
//     digits 1-9 in blocks of about sqrt(numbers); the last number damaged,
//     so a depth-first repair search meets its repair only at the very end
// Linear in the size of the test. Bench tools link no project library, so
// the little arithmetic it needs is written out here.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include <vector>

namespace {

constexpr int64_t MOD = 1000000007;
using Blocks = std::vector<std::vector<int64_t>>;

int64_t value_of(const Blocks& blocks) {
    int64_t sum = 0;
    for (const auto& block : blocks) {
        int64_t prod = 1;
        for (int64_t x : block) prod = prod * x % MOD;
        sum = (sum + prod) % MOD;
    }
    return sum;
}

int64_t digit_count(int64_t x) {
    int64_t len = 1;
    for (; x >= 10; x /= 10) ++len;
    return len;
}

// Changes one digit of x: the value changes, keeps its digit count and a
// non-zero leading digit, and stays below MOD.
int64_t damage(int64_t x, std::mt19937_64& rng) {
    int64_t len = digit_count(x);
    for (;;) {
        int64_t position = static_cast<int64_t>(rng() % len);
        int64_t power = 1;
        for (int64_t k = 0; k < position; ++k) power *= 10;
        int64_t d = static_cast<int64_t>(rng() % 10);
        int64_t v = x + (d - x / power % 10) * power;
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

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (argc != 4 || (mode != "big" && mode != "even" && mode != "tail")) {
        std::cerr << "usage: eq_others_input big <1|2> <seed> | even <blocks> <seed> | tail <numbers> <seed>\n";
        return 2;
    }
    long parameter = std::atol(argv[2]);
    std::mt19937_64 rng(std::strtoull(argv[3], nullptr, 10));
    Blocks blocks;
    if (mode == "big") {
        blocks = big(rng);
    } else if (mode == "even") {
        long size = 100000 / std::max(1L, parameter);
        blocks.assign(static_cast<size_t>(std::max(1L, parameter)), {});
        for (auto& block : blocks)
            for (long j = 0; j < size; ++j) block.push_back(static_cast<int64_t>(rng() % MOD));
    } else {
        size_t width = static_cast<size_t>(std::max(1.0, std::sqrt(static_cast<double>(parameter))));
        for (long k = 0; k < parameter; ++k) {
            if (k % width == 0) blocks.emplace_back();
            blocks.back().push_back(1 + static_cast<int64_t>(rng() % 9));
        }
    }
    int64_t value = value_of(blocks);
    if (mode == "big") {
        auto& block = *std::max_element(blocks.begin(), blocks.end(),
                                        [](const auto& a, const auto& b) { return a.size() < b.size(); });
        size_t first = rng() % block.size();
        block[first] = damage(block[first], rng);
        if (parameter == 2) {
            size_t second = (first + 1 + rng() % (block.size() - 1)) % block.size();
            block[second] = damage(block[second], rng);
        }
    } else if (mode == "even") {
        for (int k = 0; k < 2; ++k) {
            auto& block = blocks[rng() % blocks.size()];
            size_t j = rng() % block.size();
            block[j] = damage(block[j], rng);
        }
    } else {
        blocks.back().back() = damage(blocks.back().back(), rng);
    }
    std::string line;
    for (size_t i = 0; i < blocks.size(); ++i) {
        for (size_t j = 0; j < blocks[i].size(); ++j) {
            line += std::to_string(blocks[i][j]);
            line += j + 1 < blocks[i].size() ? " * " : " ";
        }
        line += i + 1 < blocks.size() ? "+ " : "= ";
    }
    std::cout << line << value << '\n';
}
