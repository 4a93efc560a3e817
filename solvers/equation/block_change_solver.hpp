// The block-change solver: after checking the equation it tries three fixed
// repair shapes in order - one number in up to two digits, one digit in each
// of two blocks, two numbers of one block - and writes the first repair met.
// Prefix/suffix products and inverse tables make a candidate O(1) products;
// candidates (~90 per number) are walked, not stored, so time is linear in
// their count and the maps hold only entries some later lookup can ask for.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "equation/answer.hpp"
#include "equation/digit_changes.hpp"
#include "equation/equation.hpp"
#include "equation/modular.hpp"
#include "solvers/equation/block_change_variants.hpp"
#include "solvers/equation/key_filter.hpp"
#include "solvers/equation/token_reader.hpp"

namespace eqsolve {

using equation::MOD;

// x mod MOD in 0..MOD-1.
inline int64_t residue(int64_t x) {
    int64_t r = x % MOD;
    return r < 0 ? r + MOD : r;
}

// fast_pow(x, 1000000005) mod MOD: the modular inverse (0 for 0).
inline int64_t inverse_of(int64_t x) { return equation::fast_pow(x, MOD - 2) % MOD; }

// 100 when the digit counts differ, else the count of differing digits.
inline int get_differ(int64_t a, int64_t b) {
    if (equation::get_number_len(a) != equation::get_number_len(b)) return 100;
    return equation::differing_digits(a, b);
}

template <class Variant>
class BlockChangeSolver {
public:
    using Number = typename Variant::Number;
    using Table = std::vector<std::vector<Number>>;

    // The whole test as tokens; throws on a failed conversion.
    explicit BlockChangeSolver(const std::vector<std::string>& tokens) {
        auto eq = get_mul_blocks<Number>(tokens, Variant::convert);
        blocks_ = std::move(eq.blocks);
        want_ = eq.value;
        original_ = blocks_;
    }

    void solve(std::ostream& out) {
        init();
        bool holds = Variant::checks_first && eval() == want_;
        if (!holds && !change_12() && !change_2_different_blocks() && !change_two_in_one_block()) {
            equation::write_no(out);
            return;
        }
        equation::write_yes(out, equation::changes_between(original_, blocks_));
    }

private:
    struct ChangeInfo {
        typename Variant::DeltaKey delta;
        int32_t block;
        int32_t pos;
        Number value;
    };
    static constexpr auto LEADING_NONZERO = equation::LeadingDigit::nonzero;
    using DigitSetter = equation::DigitSetter;

    // The left side's value as the test gives it, from the block products
    // init has taken (the same products in the same order as a plain
    // evaluation).
    int64_t eval() const { return value_; }

    void init() {
        size_t count = blocks_.size();
        num_len_.resize(count);
        prefixes_.resize(count);
        suffixes_.resize(count);
        bp_.assign(count, 0);
        prod_p_.assign(count, 0);
        prod_s_.assign(count, 0);
        if constexpr (Variant::inverse_tables) {
            inverses_.resize(count);
            for (int64_t d = 1; d <= 9; ++d) inverse_digits_[d] = inverse_of(d);
        }
        for (size_t i = 0; i < count; ++i) {
            const auto& block = blocks_[i];
            size_t n = block.size();
            for (Number x : block) {
                num_len_[i].push_back(static_cast<int8_t>(equation::get_number_len(x)));
                if constexpr (Variant::inverse_tables) inverses_[i].push_back(static_cast<Number>(inverse_of(x)));
            }
            auto& prefix = prefixes_[i];
            prefix.push_back(1);
            for (Number x : block) prefix.push_back(static_cast<Number>(int64_t{prefix.back()} * x % MOD));
            bp_[i] = prefix.back();
            prefix.pop_back();
            auto& suffix = suffixes_[i];
            suffix.push_back(1);
            for (size_t k = 0; k + 2 <= n; ++k)
                suffix.push_back(static_cast<Number>(int64_t{suffix.back()} * block[n - 1 - k] % MOD));
            std::reverse(suffix.begin(), suffix.end());
        }
        for (size_t k = 1; k < count; ++k) {
            prod_p_[k] = (prod_p_[k - 1] + bp_[k - 1]) % MOD;
            prod_s_[count - 1 - k] = (prod_s_[count - k] + bp_[count - k]) % MOD;
        }
        value_ = count == 0 ? 0 : (prod_p_[count - 1] + bp_[count - 1]) % MOD;
    }

    // The value block i must take for the equation to hold.
    int64_t need(size_t i) const { return residue(want_ - (prod_p_[i] + prod_s_[i]) % MOD); }
    // The product of the other numbers of block i.
    int64_t other(size_t i, size_t j) const { return int64_t{prefixes_[i][j]} * suffixes_[i][j] % MOD; }

    int64_t number_inverse(size_t i, size_t j) const {
        if constexpr (Variant::inverse_tables) return inverses_[i][j];
        else return inverse_of(blocks_[i][j]);
    }

    // One number, the only value t that makes its block right, accepted when
    // it is a literal change of few enough digits.
    bool change_12() {
        for (size_t i = 0; i < blocks_.size(); ++i) {
            int64_t block_need = need(i);
            for (size_t j = 0; j < blocks_[i].size(); ++j) {
                int64_t m = other(i, j);
                if (m == 0) continue;
                int64_t t = block_need * inverse_of(m) % MOD;
                if (get_differ(t, blocks_[i][j]) <= Variant::change_12_limit) {
                    blocks_[i][j] = static_cast<Number>(t);
                    return true;
                }
            }
        }
        return false;
    }

    // visit(j, v, delta) for every candidate of block i in order (numbers,
    // positions from the units digit, digits increasing); delta is the
    // change of the block's value. Stops when visit returns true.
    template <class Visit>
    bool walk_block_deltas(size_t i, Visit&& visit) const {
        for (size_t j = 0; j < blocks_[i].size(); ++j) {
            int64_t m = other(i, j);
            int64_t x = blocks_[i][j];
            bool stopped = equation::walk_candidates(
                x, num_len_[i][j], Variant::candidate_leading, equation::DigitSetter(x),
                [&](int64_t v) { return visit(j, v, residue(m * v % MOD - bp_[i])); });
            if (stopped) return true;
        }
        return false;
    }

    // One digit in each of two numbers of different blocks: a candidate of
    // block i pairs with the last stored candidate of an earlier block whose
    // delta completes the sum. Unchanged candidates (delta 0) take part, so
    // this also finds a single digit change when there are two blocks.
    bool change_2_different_blocks() {
        using DeltaKey = typename Variant::DeltaKey;
        size_t count = blocks_.size();
        if (count < 2) return false;  // no earlier block to pair with
        int64_t cur = eval();
        auto partner_key = [&](int64_t delta) { return static_cast<DeltaKey>(residue(want_ - (cur + delta) % MOD)); };

        size_t later_numbers = 0;
        for (size_t i = 1; i < count; ++i) later_numbers += blocks_[i].size();
        KeyFilter asked(later_numbers * 100);
        for (size_t i = 1; i < count; ++i)
            walk_block_deltas(i, [&](size_t, int64_t, int64_t delta) {
                asked.add(partner_key(delta));
                return false;
            });

        typename Variant::template Map<DeltaKey, ChangeInfo> stored;
        std::vector<ChangeInfo> pending;
        for (size_t i = 0; i < count; ++i) {
            pending.clear();
            bool found = walk_block_deltas(i, [&](size_t j, int64_t v, int64_t delta) {
                if (i > 0) {
                    auto it = stored.find(partner_key(delta));
                    if (it != stored.end()) {
                        const ChangeInfo& e = it->second;
                        blocks_[e.block][e.pos] = e.value;
                        blocks_[i][j] = static_cast<Number>(v);
                        return true;
                    }
                }
                auto key = static_cast<DeltaKey>(delta);
                if (i + 1 < count && asked.may_contain(key))
                    pending.push_back({key, static_cast<int32_t>(i), static_cast<int32_t>(j), static_cast<Number>(v)});
                return false;
            });
            if (found) return true;
            // Stored only now: a block never pairs with itself.
            for (const ChangeInfo& c : pending) stored[c.delta] = c;
        }
        return false;
    }

    bool change_two_in_one_block() {
        for (size_t i = 0; i < blocks_.size(); ++i)
            if (change_in_one_block(i, need(i))) return true;
        return false;
    }

    bool change_in_one_block(size_t i, int64_t block_need) {
        auto& x = blocks_[i];
        if (x.size() == 1) return false;
        int zeros = 0;
        size_t z1 = 0, z2 = 0;
        int64_t p = 1, q = 1;  // product of the non-zero numbers, and its inverse
        for (size_t j = 0; j < x.size(); ++j) {
            if (x[j] == 0) {
                if (zeros == 2) return false;
                (zeros == 0 ? z1 : z2) = j;
                ++zeros;
            } else {
                p = p * x[j] % MOD;
                if constexpr (Variant::inverse_tables) q = q * inverses_[i][j] % MOD;
            }
        }
        if (zeros == 1) return change_with_one_zero(i, z1, block_need, p, q);
        if (zeros == 2) {
            for (int64_t a = 1; a <= 9; ++a)
                for (int64_t b = a; b <= 9; ++b)
                    if (p * a * b % MOD == block_need) {
                        x[z1] = static_cast<Number>(a);
                        x[z2] = static_cast<Number>(b);
                        return true;
                    }
            return false;
        }
        return change_two_without_zero(i, block_need, p, q);
    }

    // The zero becomes digit d (d outer, numbers inner) and one other number
    // takes the value that completes the block, if that is at most one digit
    // away from it.
    bool change_with_one_zero(size_t i, size_t zero, int64_t block_need, int64_t p, int64_t q) {
        auto& x = blocks_[i];
        int64_t factor = block_need * q % MOD;
        for (int64_t d = 1; d <= 9; ++d) {
            for (size_t j = 0; j < x.size(); ++j) {
                if (x[j] == 0) continue;
                int64_t t;
                if constexpr (Variant::inverse_tables) t = int64_t{x[j]} * factor % MOD * inverse_digits_[d] % MOD;
                else t = block_need * inverse_of(p * inverse_of(x[j]) % MOD * d % MOD) % MOD;
                if (get_differ(t, x[j]) < 2) {
                    x[zero] = static_cast<Number>(d);
                    x[j] = static_cast<Number>(t);
                    return true;
                }
            }
        }
        return false;
    }

    // r with r + 1 = v / x: the ratio key of changing x into v.
    static int64_t ratio(int64_t v, int64_t x, int64_t x_inverse) {
        int64_t delta = v - x;
        if (delta < 0) delta += MOD;
        return delta * x_inverse % MOD;
    }

    // out[k] = inverse_of(values[k]); one exponentiation for all of them
    // where the inverse tables exist (the same residues).
    static void invert_all(const std::vector<int64_t>& values, std::vector<int64_t>& out) {
        out.resize(values.size());
        bool batch = Variant::inverse_tables;
        for (int64_t v : values) batch = batch && v >= 0 && v < MOD;
        if (batch) {
            equation::batch_inverse(values, out);
        } else {
            for (size_t k = 0; k < values.size(); ++k) out[k] = inverse_of(values[k]);
        }
    }

    // One digit in each of two different numbers of a block without zeros:
    // a candidate (ratio r1 = v / x) pairs with the last stored candidate of
    // an earlier number whose ratio completes the factor the block needs.
    bool change_two_without_zero(size_t i, int64_t block_need, int64_t p, int64_t q) {
        using RatioKey = typename Variant::RatioKey;
        auto& x = blocks_[i];
        size_t n = x.size();
        int64_t factor;
        if constexpr (Variant::inverse_tables) factor = block_need * q % MOD;
        else factor = inverse_of(p) * block_need % MOD;
        (void)p;
        (void)q;

        // The keys every later number looks up, in walk order (a candidate
        // that makes its number 0 looks nothing up).
        std::vector<int32_t> keys;
        keys.reserve(n > 1 ? (n - 1) * 100 : 0);
        KeyFilter asked(n > 1 ? (n - 1) * 100 : 0);
        std::vector<int64_t> next_ratios, inverses;
        for (size_t j = 1; j < n; ++j) {
            int64_t x_inverse = number_inverse(i, j);
            next_ratios.clear();
            equation::walk_candidates(x[j], num_len_[i][j], LEADING_NONZERO, DigitSetter(x[j]), [&](int64_t v) {
                int64_t r = ratio(v, x[j], x_inverse);
                if (r != MOD - 1) next_ratios.push_back(r + 1);
                return false;
            });
            invert_all(next_ratios, inverses);
            for (size_t k = 0; k < next_ratios.size(); ++k) {
                int64_t key = residue(factor - next_ratios[k]) * inverses[k] % MOD;
                keys.push_back(static_cast<int32_t>(key));
                asked.add(static_cast<RatioKey>(key));
            }
        }

        typename Variant::template Map<RatioKey, std::pair<int32_t, typename Variant::RatioValue>> stored;
        std::vector<std::pair<int64_t, int64_t>> pending;  // (r, v) of the current number
        size_t next_key = 0;
        for (size_t j = 0; j < n; ++j) {
            int64_t x_inverse = number_inverse(i, j);
            pending.clear();
            bool found =
                equation::walk_candidates(x[j], num_len_[i][j], LEADING_NONZERO, DigitSetter(x[j]), [&](int64_t v) {
                    int64_t r = ratio(v, x[j], x_inverse);
                    if (j + 1 < n && asked.may_contain(static_cast<RatioKey>(r))) pending.emplace_back(r, v);
                    if (j == 0 || r == MOD - 1) return false;
                    auto it = stored.find(static_cast<RatioKey>(keys[next_key++]));
                    if (it == stored.end()) return false;
                    x[it->second.first] = static_cast<Number>(it->second.second);
                    x[j] = static_cast<Number>(v);
                    return true;
                });
            if (found) return true;
            // Stored only now: a number never pairs with itself.
            for (auto [r, v] : pending)
                stored[static_cast<RatioKey>(r)] = {static_cast<int32_t>(j), static_cast<typename Variant::RatioValue>(v)};
        }
        return false;
    }

    Table blocks_, original_;
    int64_t want_ = 0;
    int64_t value_ = 0;  // the left side as given, set by init
    std::vector<std::vector<int8_t>> num_len_;
    Table prefixes_, suffixes_, inverses_;
    int64_t inverse_digits_[10] = {};
    std::vector<Number> bp_, prod_p_, prod_s_;
};

// Reads one test from in and writes the answer to out.
template <class Variant>
void run_block_change(std::istream& in, std::ostream& out) {
    BlockChangeSolver<Variant> solver(read_tokens(in));
    solver.solve(out);
}

}  // namespace eqsolve
