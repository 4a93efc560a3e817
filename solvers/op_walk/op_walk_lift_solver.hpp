// op_walk_lift: the operation walk answered backwards from the last
// operation, with a distance table for the latest forcing "and"/"or" and
// binary lifting over whole rounds for the xor words. Its distances look
// along each cycle the other way than the rounds run, so some answers
// differ from op_walk's. O(30*(n*m + 30*n)) time; static tables of 26 MB.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "solvers/common/input_refusal.hpp"
#include "solvers/op_walk/op_walk_reader.hpp"

namespace op_walk::lift {

using solver_common::InputError;

constexpr int32_t capacity = 200050;      // positions the tables hold
constexpr int32_t marker = 1000000007;    // no position with that bit on the cycle
constexpr int32_t max_rounds = (1 << 30) - 1;
constexpr int levels = 30;
constexpr int answer_bits = 30;

// dp[L][j]: xor of bit b over the xor words of 2^L rounds, going back in
// time from the round whose last operation sits at rotated position j.
inline int32_t dp[levels][capacity];
// nxt[c][x]: smallest u >= 0 with bits[(x - u*s) mod n] = c, or marker.
inline int32_t nxt[2][capacity];

enum Code : int32_t { code_and = 0, code_or = 1, code_xor = 2 };

inline void check_domain(const WalkInput<int32_t>& in) {
    if (in.n < 1 || in.n > capacity) {
        throw InputError("n must be in 1.." + std::to_string(capacity) + ", got " + std::to_string(in.n));
    }
    if (in.k < 0 || in.k > in.n) {
        throw InputError("k must be in 0..n, got " + std::to_string(in.k));
    }
    if (in.t < 0 || in.t > max_rounds) {
        throw InputError("t must be in 0.." + std::to_string(max_rounds) + ", got " + std::to_string(in.t));
    }
}

// Codes of the words, last word first. Any unknown word counts as "and".
inline std::vector<int32_t> reversed_codes(const std::vector<std::string>& words) {
    std::vector<int32_t> code(words.size(), code_and);
    for (size_t l = 0; l < words.size(); ++l) {
        if (words[l] == "and") code[l] = code_and;
        if (words[l] == "or") code[l] = code_or;
        if (words[l] == "xor") code[l] = code_xor;
    }
    std::reverse(code.begin(), code.end());
    return code;
}

inline void solve() {
    WalkInput<int32_t> in = read_walk_header<int32_t>(std::cin);
    check_domain(in);
    read_walk_body(std::cin, in);
    const int32_t n = in.n, m = in.m, t = in.t;
    const std::vector<int32_t> code = reversed_codes(in.words);

    // Rotate so that rot[j] is the value used by the last operation of start j.
    const auto r = static_cast<int32_t>(static_cast<int64_t>(in.k) * m % n);
    const auto shift = static_cast<int32_t>(static_cast<int64_t>(n - r) * t % n);
    std::vector<int32_t> rot(n);
    for (int32_t j = 0; j < n; ++j) rot[j] = in.values[(j + n - shift) % n];

    const int32_t back = (n - in.k) % n;  // one word earlier
    const int32_t s = (n - r) % n;        // one round earlier
    // (l*back) mod n per reversed word position; 64-bit, as l*back may pass 2^31.
    std::vector<int32_t> word_offset(m);
    for (int32_t l = 0; l < m; ++l) word_offset[l] = static_cast<int32_t>(static_cast<int64_t>(l) * back % n);
    int32_t lift_step[levels];  // (2^L * s) mod n
    for (int L = 0; L < levels; ++L) lift_step[L] = static_cast<int32_t>((int64_t{1} << L) * s % n);
    auto add = [n](int32_t x, int32_t offset) { return x + offset >= n ? x + offset - n : x + offset; };

    std::vector<int32_t> bits(n);
    std::vector<int32_t> ans(n, 0);
    for (int b = 0; b < answer_bits; ++b) {
        for (int32_t j = 0; j < n; ++j) bits[j] = static_cast<int32_t>((static_cast<uint32_t>(rot[j]) >> b) & 1);

        for (int32_t j = 0; j < n; ++j) {
            nxt[0][j] = nxt[1][j] = marker;
            nxt[bits[j]][j] = 0;
        }
        // Each entry is written once: the walk stops at the first one already set.
        for (int32_t j = 0; j < n; ++j) {
            const int32_t c = bits[j];
            int32_t x = add(j, s);
            for (int32_t u = 1; nxt[c][x] == marker; ++u) {
                nxt[c][x] = u;
                x = add(x, s);
            }
        }

        for (int32_t j = 0; j < n; ++j) {
            int32_t v = 0;
            for (int32_t l = 0; l < m; ++l) {
                if (code[l] == code_xor) v ^= bits[add(j, word_offset[l])];
            }
            dp[0][j] = v;
        }
        for (int L = 0; L + 1 < levels; ++L) {
            for (int32_t j = 0; j < n; ++j) dp[L + 1][j] = dp[L][j] ^ dp[L][add(j, lift_step[L])];
        }

        for (int32_t p = 0; p < n; ++p) {
            int32_t best = t, last = m;
            for (int32_t l = 0; l < m; ++l) {
                if (code[l] == code_xor) continue;
                const int32_t d = nxt[code[l]][add(p, word_offset[l])];
                if (d < best) {
                    last = l;
                    best = d;
                }
            }
            int32_t bit;
            if (last == m) {
                last = 0;
                bit = static_cast<int32_t>((static_cast<uint32_t>(in.values[p]) >> b) & 1);
            } else {
                bit = code[last];
            }
            int32_t y = p;
            for (int L = levels - 1; L >= 0; --L) {
                if ((int32_t{1} << L) <= best) {
                    best -= int32_t{1} << L;
                    bit ^= dp[L][y];
                    y = add(y, lift_step[L]);
                }
            }
            for (int32_t l = 0; l < last; ++l) {
                if (code[l] == code_xor) bit ^= bits[add(y, word_offset[l])];
            }
            if (bit != 0) ans[p] |= int32_t{1} << b;
        }
    }
    for (int32_t p = 0; p < n; ++p) std::cout << ans[p] << ' ';
}

}  // namespace op_walk::lift

namespace op_walk {

// The whole program behind one call (its main, and the fuzzing harness).
inline int run_op_walk_lift() {
    std::ios::sync_with_stdio(false);
    return solver_common::run_refusing_input("op_walk_lift", lift::solve);
}

}  // namespace op_walk
