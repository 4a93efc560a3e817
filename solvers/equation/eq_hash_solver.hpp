// eq_hash: answers from three steps in order - the equation holds; one digit
// of one number changes (block products honoured); one digit in each of two
// numbers of different blocks, paired through a hash map by the change of
// the number's own value alone, so in blocks of two or more numbers its
// pairs need not make the equation hold. Linear in the digit candidates
// (at most 10 positions x 10 digits per number).
#pragma once

#include <chrono>
#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <iostream>
#include <string>
#include <vector>

#include "equation/answer.hpp"
#include "equation/equation.hpp"
#include "solvers/common/input_refusal.hpp"
#include "solvers/equation/key_filter.hpp"

namespace eqsolve::hash {

using equation::MOD;

using solver_common::InputError;

inline int64_t sub(int64_t a, int64_t b) { return a - b < 0 ? a - b + MOD : a - b; }

// The C library's plain conversion without its undefined overflow: optional
// sign, then leading digits, the rest ignored, no digits giving 0; the
// digits accumulate modulo 2^32, which is what a 64-bit strtol followed by a
// cast to int gives for every token of up to ten digits.
inline int32_t plain_int(const std::string& text) {
    size_t k = 0;
    bool negative = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
    uint32_t value = 0;
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) value = value * 10 + (text[k] - '0');
    return static_cast<int32_t>(negative ? 0u - value : value);
}

struct Number {
    std::string text;
    int32_t value;
    int32_t index;  // 0-based over all numbers of the left side
};
using Block = std::vector<Number>;

// Hash of the change map: seeded from the monotonic clock when the map is
// made, so a prepared input cannot aim at its probe chains.
struct ClockSeededHash {
    uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    size_t operator()(int32_t x) const {
        uint64_t h = (static_cast<uint64_t>(int64_t{x}) ^ seed) * 7000000000000000023ull;
        return static_cast<uint32_t>(__builtin_bswap64(h));
    }
};

// Blocks up to "=", then V. Input that ends before "=" is refused.
inline std::vector<Block> read_expression(std::istream& in, int32_t& want) {
    std::vector<Block> blocks(1);
    int32_t index = 0;
    std::string token;
    for (;;) {
        if (!(in >> token)) throw InputError("the input ends before \"=\"");
        if (token == "=") break;
        if (token == "+") blocks.emplace_back();
        else if (token != "*") blocks.back().push_back({token, plain_int(token), index++});
    }
    in >> want;
    return blocks;
}

// visit(f, lo) for every candidate of the block in order: numbers,
// character positions from the left, digits increasing. The first character
// never becomes 0; a ten-character number changes only its last digit, to
// 0..6. f is the number's index in the block, lo the change of its value
// mod MOD. Stops on true.
template <class Visit>
bool walk_candidates(const Block& block, Visit&& visit) {
    for (size_t f = 0; f < block.size(); ++f) {
        const Number& number = block[f];
        size_t len = number.text.size();
        for (size_t p = 0; p < len; ++p) {
            if (len == 10 && p != 9) continue;
            int64_t digit = number.text[p] - '0';
            int64_t weight = equation::POW10[len - 1 - p];  // below MOD: its own residue
            for (int64_t c = p == 0 ? 1 : 0; c <= (len == 10 ? 6 : 9); ++c) {
                int64_t delta = c - digit;
                if (delta < 0) delta += MOD;
                if (visit(f, delta * weight % MOD)) return true;
            }
        }
    }
    return false;
}

// Step 2: one digit of one number, with the block's other numbers.
inline bool change_one(const std::vector<Block>& blocks, int64_t d, int64_t want, std::vector<equation::Change>& changes) {
    for (const Block& block : blocks) {
        std::vector<int64_t> prefix(block.size() + 1, 1), suffix(block.size() + 1, 1);
        for (size_t m = 0; m < block.size(); ++m) prefix[m + 1] = prefix[m] * block[m].value % MOD;
        for (size_t m = block.size(); m-- > 0;) suffix[m] = suffix[m + 1] * block[m].value % MOD;
        int64_t rest = sub(d, prefix[block.size()]);
        bool found = walk_candidates(block, [&](size_t f, int64_t lo) {
            int64_t changed = (block[f].value + lo) % MOD;
            int64_t total = (rest + prefix[f] * (changed * suffix[f + 1] % MOD) % MOD) % MOD;
            if (total != want) return false;
            changes.push_back({block[f].index + 1, changed});
            return true;
        });
        if (found) return true;
    }
    return false;
}

// Step 3: a candidate pairs with the last stored candidate of an earlier
// block whose own change lo completes the total, products ignored.
inline bool change_two(const std::vector<Block>& blocks, int64_t d, int64_t want, std::vector<equation::Change>& changes) {
    auto partner_key = [&](int64_t lo) { return static_cast<int32_t>(sub(want, (d + lo) % MOD)); };
    // Only entries some later block looks up are stored (see KeyFilter).
    size_t later_numbers = 0;
    for (size_t l = 1; l < blocks.size(); ++l) later_numbers += blocks[l].size();
    eqsolve::KeyFilter asked(later_numbers * 100);
    for (size_t l = 1; l < blocks.size(); ++l)
        walk_candidates(blocks[l], [&](size_t, int64_t lo) {
            asked.add(partner_key(lo));
            return false;
        });

    __gnu_pbds::gp_hash_table<int32_t, std::pair<int32_t, int32_t>, ClockSeededHash> single_change_map;
    for (size_t l = 0; l < blocks.size(); ++l) {
        const Block& block = blocks[l];
        bool found = walk_candidates(block, [&](size_t f, int64_t lo) {
            auto it = single_change_map.find(partner_key(lo));
            if (it == single_change_map.end()) return false;
            changes.push_back({it->second.first + 1, it->second.second});
            changes.push_back({block[f].index + 1, (block[f].value + lo) % MOD});
            return true;
        });
        if (found) return true;
        if (l + 1 == blocks.size()) break;  // nothing looks the last block up
        walk_candidates(block, [&](size_t f, int64_t lo) {
            if (asked.may_contain(static_cast<int32_t>(lo)))
                single_change_map[static_cast<int32_t>(lo)] = {block[f].index,
                                                                static_cast<int32_t>((block[f].value + lo) % MOD)};
            return false;
        });
    }
    return false;
}

inline void solve(std::istream& in, std::ostream& out) {
    int32_t want = 0;
    std::vector<Block> blocks = read_expression(in, want);
    int64_t d = 0;
    for (const Block& block : blocks) {
        int64_t prod = 1;
        for (const Number& number : block) prod = prod * number.value % MOD;
        d = (d + prod) % MOD;
    }
    std::vector<equation::Change> changes;
    if (d == want) {
        equation::write_yes(out, changes);
        return;
    }
    for (const Block& block : blocks)
        for (const Number& number : block)
            if (number.text.size() > 10) throw InputError("number longer than ten characters: " + number.text);
    if (change_one(blocks, d, want, changes) || change_two(blocks, d, want, changes)) {
        equation::write_yes(out, changes);
    } else {
        equation::write_no(out);
    }
}

// The whole program behind one call, which its main makes.
inline int run_eq_hash() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return solver_common::run_refusing_input("eq_hash", [] { solve(std::cin, std::cout); });
}

}  // namespace eqsolve::hash
