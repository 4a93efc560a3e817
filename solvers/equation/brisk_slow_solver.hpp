// brisk_slow: tries every repair of at most two digit changes by depth-first
// search (first change before second, blocks, numbers, positions from the
// units digit, digits increasing) and writes the first that makes the
// equation hold. Up to about (10 * digits)^2 trials; a trial costs one step
// per block plus the product of each block it touched (cached otherwise).
#pragma once

#include <cassert>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "equation/answer.hpp"
#include "equation/digit_changes.hpp"
#include "equation/equation.hpp"
#include "solvers/common/input_refusal.hpp"
#include "solvers/equation/token_reader.hpp"

namespace eqsolve::brisk {

using equation::Blocks;
using equation::MOD;

// 10^l, held at 10^9 above: the reader admits numbers of at most ten
// digits, so no position needs a larger power.
inline int64_t set_digit(int64_t x, int64_t l, int64_t d) { return equation::set_digit(x, equation::POW10[l < 9 ? l : 9], d); }

class Search {
public:
    explicit Search(const Blocks& blocks) : changed_block_(blocks.size(), 0) {
        for (const auto& block : blocks) {
            num_lengths_.emplace_back();
            int64_t prod = 1;
            for (int64_t x : block) {
                num_lengths_.back().push_back(equation::get_number_len(x));
                prod = prod * x % MOD;
            }
            block_prod_.push_back(prod);
        }
    }

    // The left side's value; blocks without a trial change come from the cache.
    int64_t eval(const Blocks& blocks) const {
        int64_t result = 0;
        for (size_t j = 0; j < blocks.size(); ++j) {
            int64_t prod = block_prod_[j];
            if (changed_block_[j] != 0) {
                prod = 1;
                for (int64_t x : blocks[j]) prod = prod * x % MOD;
            }
            result = (result + prod) % MOD;
        }
        return result;
    }

    // True with the repair left in blocks; otherwise blocks are as before.
    bool change_rec(Blocks& blocks, int64_t want, int budget, size_t start_block, size_t start_pos) {
        if (eval(blocks) == want) return true;
        if (budget == 0) return false;
        for (size_t j = start_block; j < blocks.size(); ++j) {
            for (size_t k = j == start_block ? start_pos : 0; k < blocks[j].size(); ++k) {
                int64_t x = blocks[j][k];
                bool found = equation::walk_candidates(
                    x, num_lengths_[j][k], equation::LeadingDigit::nonzero, set_digit, [&](int64_t v) {
                        blocks[j][k] = v;
                        ++changed_block_[j];
                        if (v != x && change_rec(blocks, want, budget - 1, j, k)) return true;
                        blocks[j][k] = x;
                        --changed_block_[j];
                        return false;
                    });
                if (found) return true;
            }
        }
        return false;
    }

    // Stops the program through a failed assertion when the repair is wrong.
    void check(const Blocks& parsed, int64_t want) const { assert(eval(parsed) == want); }

private:
    std::vector<std::vector<int64_t>> num_lengths_;
    std::vector<int64_t> block_prod_;
    std::vector<int32_t> changed_block_;
};

inline void solve(std::istream& in, std::ostream& out) {
    auto eq = eqsolve::get_mul_blocks<int64_t>(eqsolve::read_tokens(in),
                                               [](const std::string& token) { return std::stoll(token); });
    Blocks blocks = std::move(eq.blocks);
    const Blocks original = blocks;
    Search search(blocks);
    if (!search.change_rec(blocks, eq.value, 2, 0, 0)) {
        equation::write_no(out);
        return;
    }
    equation::write_yes(out, equation::changes_between(original, blocks));
    search.check(blocks, eq.value);
}

// The whole program behind one call, which its main makes.
inline int run_brisk_slow() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return solver_common::run_refusing_input("brisk_slow", [] { solve(std::cin, std::cout); });
}

}  // namespace eqsolve::brisk
