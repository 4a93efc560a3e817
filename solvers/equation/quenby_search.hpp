// The reference repair search shared by quenby_ok and quenby_tl45. Runs, block
// by block, the single-number repair, the pair across two blocks and the
// recording of one-digit changes; then, block by block, the pair inside one
// block. The first repair met is written; else "NO". The two programs differ
// only in the points of their Variant (quenby_variants.hpp).
// Cost: linear in the numbers times at most 80 one-digit changes each, with
// hash lookups in compact residue tables.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "equation/answer.hpp"
#include "equation/digit_changes.hpp"
#include "equation/equation.hpp"
#include "equation/modular.hpp"
#include "solvers/equation/block_complements.hpp"
#include "solvers/equation/quenby_reader.hpp"
#include "solvers/equation/recorded_changes.hpp"
#include "solvers/equation/residue_map.hpp"

namespace eqsolve {

// x and y (both in 0..MAX_VALUE) have the same digit count and differ in
// at most two digits.
inline bool check(int64_t x, int64_t y) {
    if (x > y) std::swap(x, y);
    for (int i = 1; i <= 9; ++i)
        if (x < equation::POW10[i] && equation::POW10[i] <= y) return false;
    int differing = 0;
    for (int i = 0; i <= 9; ++i, x /= 10, y /= 10) differing += x % 10 != y % 10;
    return differing <= 2;
}

// copies[j] = how many of a[0..j] equal a[j] (1 for the first copy).
inline void copy_numbers(std::span<const int64_t> a, std::vector<int32_t>& copies,
                         std::vector<std::pair<int64_t, int32_t>>& sorted) {
    sorted.resize(a.size());
    for (size_t j = 0; j < a.size(); ++j) sorted[j] = {a[j], static_cast<int32_t>(j)};
    std::sort(sorted.begin(), sorted.end());
    copies.resize(a.size());
    for (size_t s = 0; s < sorted.size(); ++s)
        copies[sorted[s].second] = s > 0 && sorted[s - 1].first == sorted[s].first ? copies[sorted[s - 1].second] + 1 : 1;
}

// Prefix and suffix products of a block: complement(j) is the product of all
// numbers but number j.
struct BlockProducts {
    std::vector<int64_t> pre, suf;

    explicit BlockProducts(std::span<const int64_t> a) : pre(a.size() + 1, 0), suf(a.size() + 1, 0) {
        size_t n = a.size();
        pre[0] = 1;
        for (size_t j = 0; j < n; ++j) pre[j + 1] = equation::mul_mod(pre[j], a[j]);
        suf[n] = 1;
        for (size_t j = n; j-- > 0;) suf[j] = equation::mul_mod(suf[j + 1], a[j]);
    }
    int64_t value() const { return pre.back(); }
    int64_t complement(size_t j) const { return equation::mul_mod(pre[j], suf[j + 1]); }
};

template <class Variant>
class QuenbySearch {
public:
    QuenbySearch(const EquationTest& test, std::ostream& out) : test_(test), out_(out) {}

    void run() {
        int64_t sum = equation::eval(test_.blocks());
        if (sum == test_.value) {
            equation::write_yes(out_, {});
            return;
        }
        deficit_ = test_.value - sum;
        if (deficit_ < 0) deficit_ += equation::MOD;

        size_t blocks = test_.block_count();
        {
            BlockComplements complements(test_);
            for (size_t i = 0; i < blocks; ++i) {
                complements.prepare(i);
                const std::vector<bool>& processed = processed_numbers(test_.block(i), 2);
                if (single_number_repair(i, complements, processed)) return;
                bool records = i + 1 < blocks || Variant::record_last_block;
                if (cross_block_pair_repair(i, complements, processed, records)) return;
                if (records) record_changes(i);
            }
        }
        recorded_ = RecordedChanges();

        NumberInverses inverses(test_);
        // z * c == deficit has at most one digit z as solution: c == deficit / z.
        for (int64_t z = 1; z <= 9; ++z) needed_by_digit_[z] = equation::mul_mod(deficit_, equation::inverse(z));
        for (size_t i = 0; i < blocks; ++i)
            if (in_block_pair_repair(i, inverses)) return;
        equation::write_no(out_);
    }

private:
    // Which numbers a search looks at: with the count rule only the first
    // `copies_kept` copies of each value (a later copy has the same
    // complement, so the same result); without it every number.
    const std::vector<bool>& processed_numbers(std::span<const int64_t> a, int32_t copies_kept) {
        processed_flags(a, copies_kept, processed_, copies_, sorted_copies_);
        return processed_;
    }
    static void processed_flags(std::span<const int64_t> a, int32_t copies_kept, std::vector<bool>& processed,
                                std::vector<int32_t>& copies, std::vector<std::pair<int64_t, int32_t>>& sorted) {
        processed.assign(a.size(), true);
        if (!Variant::count_rule || a.size() <= static_cast<size_t>(copies_kept)) return;
        copy_numbers(a, copies, sorted);
        for (size_t j = 0; j < a.size(); ++j) processed[j] = copies[j] <= copies_kept;
    }

    int64_t position(size_t block, size_t j) const { return test_.position(block, j); }

    bool answer(std::initializer_list<equation::Change> changes) {
        equation::write_yes(out_, std::span<const equation::Change>(changes.begin(), changes.size()));
        return true;
    }

    // One number of block i changed in one or two digits.
    bool single_number_repair(size_t i, const BlockComplements& complements, const std::vector<bool>& processed) {
        std::span<const int64_t> a = test_.block(i);
        int64_t target = (complements.value(i) + deficit_) % equation::MOD;
        std::span<const int64_t> complement = complements.complements(i), inverse = complements.inverses(i);
        for (size_t j = 0; j < a.size(); ++j) {
            if (!processed[j] || complement[j] == 0) continue;
            int64_t x = equation::mul_mod(target, inverse[j]);
            if (x <= Variant::largest_new_value && check(a[j], x)) return answer({{position(i, j), x}});
        }
        return false;
    }

    // The one-digit changes of a number whose value changes the pair search
    // across blocks looks up, written to cands: all of them, or only the
    // first when the complement is 0, since then every change leaves the
    // block at the same value and the first of them is met first.
    static int searched_changes(int64_t a, int64_t complement, int64_t* cands) {
        int count = equation::one_digit_changes(a, cands, Variant::largest_new_value);
        return complement == 0 ? std::min(count, 1) : count;
    }

    // The searched changes of a with the change of the block's value each
    // makes, complement * (cand - a) modulo MOD: within one digit position
    // the value grows by complement * 10^k per digit, so one product per
    // position gives them all.
    static int searched_value_changes(int64_t a, int64_t complement, int64_t* cands, uint32_t* changes) {
        int count = 0;
        int64_t h = 0, step = 0, at = 0;  // h: the value change of digit `at`
        equation::walk_one_digit_changes(
            a,
            [&](int k, int64_t digit) {
                step = equation::mul_mod(complement, equation::POW10[k]);
                at = 0;
                h = equation::mul_mod(complement, (equation::MOD - digit * equation::POW10[k] % equation::MOD) %
                                                      equation::MOD);
            },
            [&](int64_t cand, int64_t d) {
                for (; at < d; ++at) h = h + step >= equation::MOD ? h + step - equation::MOD : h + step;
                cands[count] = cand;
                changes[count] = static_cast<uint32_t>(h);
                ++count;
            },
            Variant::largest_new_value);
        return complement == 0 ? std::min(count, 1) : count;
    }

    // At least as many one-digit changes as the processed numbers of a block
    // have: 9 per digit (a ten-digit number can change only its units
    // digit). A large block's lists of changes are reserved at this size
    // rather than grown by copying tens of megabytes again and again.
    static constexpr size_t LARGE_BLOCK = 1024;
    static size_t most_changes(std::span<const int64_t> a, const std::vector<bool>& processed) {
        size_t most = 0;
        for (size_t j = 0; j < a.size(); ++j) {
            if (!processed[j]) continue;
            int64_t digits = equation::get_number_len(a[j]);
            most += digits == 10 ? 9 : static_cast<size_t>(9 * digits);
        }
        return most;
    }

    // One digit in block i and one in an earlier block. The value changes of
    // block i's one-digit changes are kept in cur_ for recording. Where the
    // recorded changes are in one table each change is looked up as it is
    // made; else they are collected and streamed against the records.
    bool cross_block_pair_repair(size_t i, const BlockComplements& complements, const std::vector<bool>& processed,
                                 bool keep_changes) {
        std::span<const int64_t> a = test_.block(i);
        bool look_up = !recorded_.empty();
        cur_.clear();
        needed_.clear();
        if (!look_up && !keep_changes) return false;  // nothing to record and nothing to find
        bool direct = look_up && recorded_.direct();
        if (a.size() >= LARGE_BLOCK) {
            size_t most = most_changes(a, processed);
            if (keep_changes) cur_.reserve(most);
            if (look_up && !direct) needed_.reserve(most);
        }
        std::span<const int64_t> complement = complements.complements(i);
        std::array<int64_t, equation::MAX_ONE_DIGIT_CHANGES> cands;
        std::array<uint32_t, equation::MAX_ONE_DIGIT_CHANGES> changes, still_needed;
        for (size_t j = 0; j < a.size(); ++j) {
            if (!processed[j]) continue;
            if (direct && 0 < complement[j] && complement[j] < DIGIT_COMPLEMENTS && 0 <= a[j] &&
                a[j] <= equation::MAX_VALUE) {
                if (listed_pair_repair(i, j, complement[j], keep_changes)) return true;
                continue;
            }
            int count = searched_value_changes(a[j], complement[j], cands.data(), changes.data());
            for (int c = 0; c < count; ++c) {
                int64_t needed = deficit_ - changes[c];
                still_needed[c] = static_cast<uint32_t>(needed < 0 ? needed + equation::MOD : needed);
            }
            if (direct) {
                for (int c = 0; c < count; ++c) recorded_.prefetch(still_needed[c]);
                for (int c = 0; c < count; ++c)
                    if (recorded_.contains(still_needed[c]))
                        return pair_answer(RecordedChanges::LATEST_UNKNOWN, still_needed[c], i, j, cands[c]);
            } else if (look_up) {
                needed_.insert(needed_.end(), still_needed.begin(), still_needed.begin() + count);
            }
            if (keep_changes) cur_.insert(cur_.end(), changes.begin(), changes.begin() + count);
        }
        if (!look_up || direct) return false;
        auto hit = recorded_.first_recorded(needed_);
        if (!hit) return false;
        auto [j, cand] = candidate_at(a, complement, processed, hit->index);
        return pair_answer(hit->block, needed_[hit->index], i, j, cand);
    }

    // The value changes of the one-digit changes at position k of a number
    // with digit c there and a complement C below DIGIT_COMPLEMENTS, per
    // (C, k, c, kind): kind 0 for a digit that does not lead, 1 for a leading
    // digit (never 0), 2 for the units digit of a ten-digit number (at most
    // 6). Made when first needed.
    static constexpr int64_t DIGIT_COMPLEMENTS = 10;
    struct DigitChanges {
        int count = -1;           // -1 until made
        int8_t digits[10];        // the new digits, in search order
        uint32_t changes[10];     // C * (new digit - c) * 10^k modulo MOD
        uint32_t needed[10];      // what an earlier block must add with each
        size_t missed_at = SIZE_MAX;  // the records' version when all last missed
        bool recorded = false;
    };

    // The pair search for number j of block i whose complement C is a digit
    // 1..9 (a block of one number has C = 1; a product x * d gives x the
    // complement d). Its value changes at position k are C * (d - c) * 10^k
    // for the digit c it has there: they depend only on C, the position,
    // the digit and whether it leads (or the number has ten digits), so
    // millions of such numbers share a few thousand lists. A list whose
    // lookups all missed is not looked up again until a value is newly
    // recorded in the range of one of them, and a list once recorded is not
    // recorded again (recording only adds values).
    bool listed_pair_repair(size_t i, size_t j, int64_t complement, bool keep_changes) {
        int64_t a = test_.block(i)[j];
        bool top = a >= equation::POW10[9];  // only its units digit can change, to at most 6
        for (int k = top ? 0 : 8; k >= 0; --k) {
            if (k != 0 && a < equation::POW10[k]) continue;
            int64_t digit = a / equation::POW10[k] % 10;
            int kind = top ? 2 : k != 0 && a < equation::POW10[k + 1];
            DigitChanges& list = digit_changes_[complement][k][digit][kind];
            if (list.count < 0) make_list(list, complement, k, digit, kind);
            if (list.missed_at != recorded_.version()) {
                for (int c = 0; c < list.count; ++c)
                    if (recorded_.contains(list.needed[c]))
                        return pair_answer(RecordedChanges::LATEST_UNKNOWN, list.needed[c], i, j,
                                           a + (list.digits[c] - digit) * equation::POW10[k]);
                list.missed_at = recorded_.version();
            }
            if (keep_changes && !list.recorded) {
                cur_.insert(cur_.end(), list.changes, list.changes + list.count);
                list.recorded = true;  // the block's changes are recorded right after this search
            }
        }
        return false;
    }

    // The changes to digit d of position k holding digit c, in search order.
    void make_list(DigitChanges& list, int64_t complement, int k, int64_t digit, int kind) {
        list.count = 0;
        // A ten-digit number is 100000000c: its new units digit keeps it at
        // most the largest new value (6 for 1000000006).
        int64_t last = kind == 2 ? Variant::largest_new_value - equation::POW10[9] : 9;
        for (int64_t d = kind == 1 ? 1 : 0; d <= last; ++d) {
            if (d == digit) continue;
            int64_t change = (d - digit) * equation::POW10[k] % equation::MOD;
            change = equation::mul_mod(complement, change < 0 ? change + equation::MOD : change);
            int64_t needed = deficit_ - change;
            list.digits[list.count] = static_cast<int8_t>(d);
            list.changes[list.count] = static_cast<uint32_t>(change);
            list.needed[list.count] = static_cast<uint32_t>(needed < 0 ? needed + equation::MOD : needed);
            recorded_.watch(list.needed[list.count]);
            ++list.count;
        }
    }

    // The change of an earlier block that adds `needed` (the latest block
    // before i that recorded it, found here when not known), then number j
    // of block i made cand.
    bool pair_answer(int32_t earlier, int64_t needed, size_t i, size_t j, int64_t cand) {
        if (earlier == RecordedChanges::LATEST_UNKNOWN) earlier = latest_recording(i, static_cast<uint32_t>(needed));
        std::span<const int64_t> block = test_.block(earlier);
        auto [p, v] = get(typename Variant::BlockArgument(block.begin(), block.end()), needed);
        return answer({{position(earlier, p), v}, {position(i, j), cand}});
    }

    // The number and the value of the index-th searched change of the
    // processed numbers of a block, counted in search order.
    static std::pair<size_t, int64_t> candidate_at(std::span<const int64_t> a, std::span<const int64_t> complement,
                                                   const std::vector<bool>& processed, size_t index) {
        std::array<int64_t, equation::MAX_ONE_DIGIT_CHANGES> cands;
        for (size_t j = 0; j < a.size(); ++j) {
            if (!processed[j]) continue;
            size_t count = searched_changes(a[j], complement[j], cands.data());
            if (index < count) return {j, cands[index]};
            index -= count;
        }
        return {a.size(), 0};  // not reached: the index came from the same walk
    }

    // The latest block before block i that recorded the value change: the
    // blocks are searched back, each with the changes the forward pass
    // recorded for it.
    int32_t latest_recording(size_t i, uint32_t value) {
        std::vector<bool> processed;
        std::vector<int32_t> copies;
        std::vector<std::pair<int64_t, int32_t>> sorted;
        std::array<int64_t, equation::MAX_ONE_DIGIT_CHANGES> cands;
        std::array<uint32_t, equation::MAX_ONE_DIGIT_CHANGES> changes;
        for (size_t b = i; b-- > 0;) {
            std::span<const int64_t> a = test_.block(b);
            BlockProducts products(a);
            processed_flags(a, 2, processed, copies, sorted);
            for (size_t j = 0; j < a.size(); ++j) {
                if (!processed[j]) continue;
                int count = searched_value_changes(a[j], products.complement(j), cands.data(), changes.data());
                if (std::find(changes.begin(), changes.begin() + count, value) != changes.begin() + count)
                    return static_cast<int32_t>(b);
            }
        }
        Variant::no_change_matches();  // not reached: some block recorded it
        return 0;
    }

    // The latest block wins: its entries overwrite those of earlier blocks.
    void record_changes(size_t i) { recorded_.record(std::move(cur_), static_cast<int32_t>(i)); }

    // A one-digit change of the block that changes its value by delta.
    std::pair<int64_t, int64_t> get(typename Variant::BlockArgument a, int64_t delta) {
        BlockProducts products(a);
        int64_t target = (products.value() + delta) % equation::MOD;
        std::array<int64_t, equation::MAX_ONE_DIGIT_CHANGES> cands;
        for (size_t p = 0; p < a.size(); ++p) {
            int64_t m = products.complement(p);
            int count = equation::one_digit_changes(a[p], cands.data(), Variant::largest_new_value);
            for (int c = 0; c < count; ++c)
                if (equation::mul_mod(m, cands[c]) == target) return {static_cast<int64_t>(p), cands[c]};
        }
        Variant::no_change_matches();
        return {0, 0};
    }

    // Two different numbers of block i, one digit each.
    bool in_block_pair_repair(size_t i, const NumberInverses& inverses) {
        std::span<const int64_t> a = test_.block(i);
        zeros_.clear();
        int64_t nonzero_product = 1;
        for (size_t j = 0; j < a.size(); ++j) {
            if (a[j] == 0) zeros_.push_back(j);
            else nonzero_product = equation::mul_mod(nonzero_product, a[j]);
        }
        if (zeros_.size() >= 3) return false;  // a zero always stays
        if (zeros_.size() == 2) return two_zeros_repair(i, zeros_[0], zeros_[1], nonzero_product);
        // A lone zero has no other number to change with.
        if (zeros_.size() == 1) return a.size() > 1 && one_zero_repair(i, zeros_[0], nonzero_product, inverses.of_block(i));
        if (a.size() == 1 && !Variant::pair_search_in_single_number_block) return false;
        if (a.size() >= 2 && a.size() <= SMALL_BLOCK)
            return small_block_pair_repair(i, nonzero_product, inverses.of_nonzero_product(i));
        return no_zero_repair(i, nonzero_product, inverses.of_nonzero_product(i), inverses.of_block(i));
    }

    // Both zeros become digits; the smaller digit goes to the first zero.
    bool two_zeros_repair(size_t i, size_t z0, size_t z1, int64_t nonzero_product) {
        for (int64_t x = 1; x <= 9; ++x)
            for (int64_t y = x; y <= 9; ++y)
                if (nonzero_product * x * y % equation::MOD == deficit_)
                    return answer({{position(i, z0), x}, {position(i, z1), y}});
        return false;
    }

    // The zero becomes a digit z and one other number changes one digit.
    bool one_zero_repair(size_t i, size_t z0, int64_t nonzero_product, std::span<const int64_t> inverses) {
        std::span<const int64_t> a = test_.block(i);
        const std::vector<bool>& processed = processed_numbers(a, 1);
        std::array<int64_t, equation::MAX_ONE_DIGIT_CHANGES> cands;
        for (size_t j = 0; j < a.size(); ++j) {
            if (!processed[j] || a[j] == 0) continue;
            int64_t others = equation::mul_mod(nonzero_product, inverses[j]);
            int count = equation::one_digit_changes(a[j], cands.data(), Variant::largest_new_value);
            for (int c = 0; c < count; ++c) {
                int64_t factor = equation::mul_mod(cands[c], others);
                for (int64_t z = 1; z <= 9; ++z)
                    if (needed_by_digit_[z] == factor) return answer({{position(i, z0), z}, {position(i, j), cands[c]}});
            }
        }
        return false;
    }

    // The factor search below (no_zero_repair) on a block of at most
    // SMALL_BLOCK numbers, without a table. A change cand of number j finds
    // the latest processed number p before j for which v = key * a[p] is a
    // one-digit change other than 0, key being the factor that cand needs;
    // and then v * cand = ratio * a[j] * a[p] modulo MOD. Both are below
    // 10^digits of their number, so when those two bounds multiply to less
    // than MOD the product is exact and the pair (p, j) is passed over
    // unless the residue lies between the bounds' products: most pairs are
    // settled by one product, whatever the count of changes.
    static constexpr size_t SMALL_BLOCK = 8;
    bool small_block_pair_repair(size_t i, int64_t block_value, int64_t inverse_value) {
        std::span<const int64_t> a = test_.block(i);
        const std::vector<bool>& processed = processed_numbers(a, 2);
        int64_t ratio = equation::mul_mod(block_value + deficit_, inverse_value);
        std::array<int64_t, SMALL_BLOCK> low, high;  // the bounds of each number's changes
        for (size_t j = 0; j < a.size(); ++j) {
            int64_t len = equation::get_number_len(a[j]);
            low[j] = len == 1 ? 1 : equation::POW10[len - 1];
            high[j] = len == 10 ? Variant::largest_new_value : equation::POW10[len] - 1;
        }
        std::array<int64_t, equation::MAX_ONE_DIGIT_CHANGES> cands, cand_inverses;
        std::array<size_t, SMALL_BLOCK> partners;
        for (size_t j = 1; j < a.size(); ++j) {
            if (!processed[j]) continue;
            int64_t ratio_times_a = equation::mul_mod(ratio, a[j]);
            size_t count_partners = 0;
            for (size_t p = j; p-- > 0;) {  // the latest first
                if (!processed[p]) continue;
                if (high[p] <= equation::MAX_VALUE / high[j]) {
                    int64_t product = equation::mul_mod(ratio_times_a, a[p]);
                    if (product < low[p] * low[j] || product > high[p] * high[j]) continue;
                }
                partners[count_partners++] = p;
            }
            if (count_partners == 0) continue;
            int count = 0;
            int all = equation::one_digit_changes(a[j], cands.data(), Variant::largest_new_value);
            for (int c = 0; c < all; ++c)
                if (cands[c] != 0) cands[count++] = cands[c];
            inverses_of_changes(a[j], std::span(cands.data(), count), cand_inverses.data());
            for (int c = 0; c < count; ++c) {
                int64_t key = equation::mul_mod(ratio_times_a, cand_inverses[c]);
                for (size_t q = 0; q < count_partners; ++q) {
                    size_t p = partners[q];
                    int64_t v = equation::mul_mod(key, a[p]);
                    if (v >= low[p] && v <= high[p] && v != a[p] && equation::differing_digits(a[p], v) == 1)
                        return answer({{position(i, p), v}, {position(i, j), cands[c]}});
                }
            }
        }
        return false;
    }

    // The inverses of the one-digit changes of a: from the shared table of
    // small numbers when a is small (so are its changes), else in one batch.
    void inverses_of_changes(int64_t a, std::span<const int64_t> cands, int64_t* out) {
        if (a < SMALL_NUMBERS) {
            if (small_inverses_.empty()) small_inverses_ = equation::inverses_below(SMALL_NUMBERS);
            for (size_t c = 0; c < cands.size(); ++c) out[c] = small_inverses_[cands[c]];
        } else {
            equation::batch_inverse(cands, std::span(out, cands.size()));
        }
    }

    // Matching factors: a change of number j multiplies the block by r1; the
    // partner must supply ratio / r1. ratio_map holds, per factor, the latest
    // earlier number that supplies it; a number's own factors enter only
    // after all its changes were looked up, so the pair is of two numbers.
    bool no_zero_repair(size_t i, int64_t block_value, int64_t inverse_value, std::span<const int64_t> inverses) {
        std::span<const int64_t> a = test_.block(i);
        const std::vector<bool>& processed = processed_numbers(a, 2);
        int64_t ratio = equation::mul_mod(block_value + deficit_, inverse_value);
        // The stored value is only the number's index: the new value is
        // factor * a[p], since the factor is new value / a[p].
        size_t processed_count = std::count(processed.begin(), processed.end(), true);
        ratio_map_.reset_for(processed_count * equation::MAX_ONE_DIGIT_CHANGES);
        std::array<int64_t, equation::MAX_ONE_DIGIT_CHANGES> cands, cand_inverses, keys, factors;
        for (size_t j = 0; j < a.size(); ++j) {
            if (!processed[j]) continue;
            int count = 0;
            int all = equation::one_digit_changes(a[j], cands.data(), Variant::largest_new_value);
            for (int c = 0; c < all; ++c)
                if (cands[c] != 0) cands[count++] = cands[c];
            inverses_of_changes(a[j], std::span(cands.data(), count), cand_inverses.data());
            int64_t ratio_times_a = equation::mul_mod(ratio, a[j]);
            for (int c = 0; c < count; ++c) {
                keys[c] = equation::mul_mod(ratio_times_a, cand_inverses[c]);
                factors[c] = equation::mul_mod(cands[c], inverses[j]);
                ratio_map_.prefetch(static_cast<uint32_t>(keys[c]));
            }
            for (int c = 0; c < count; ++c) {
                if (const int32_t* p = ratio_map_.find(static_cast<uint32_t>(keys[c]))) {
                    int64_t v = equation::mul_mod(keys[c], a[*p]);
                    return answer({{position(i, *p), v}, {position(i, j), cands[c]}});
                }
            }
            for (int c = 0; c < count; ++c) ratio_map_.prefetch(static_cast<uint32_t>(factors[c]));
            for (int c = 0; c < count; ++c) ratio_map_.assign(static_cast<uint32_t>(factors[c]), static_cast<int32_t>(j));
        }
        return false;
    }

    const EquationTest& test_;
    std::ostream& out_;
    int64_t deficit_ = 0;
    RecordedChanges recorded_;         // value change -> latest block that makes it
    std::vector<uint32_t> cur_;        // value changes of the current block
    std::vector<uint32_t> needed_;     // per change of the current block, what an earlier block must add
    ResidueMap<int32_t> ratio_map_;    // factor -> latest number of the block that supplies it
    std::array<int64_t, 10> needed_by_digit_{};  // deficit / z for the digit z a lone zero becomes
    // The inverses of the numbers below SMALL_NUMBERS, shared by all blocks
    // (made when a block first needs them): the changes of a number of at
    // most five digits are below it too.
    static constexpr int64_t SMALL_NUMBERS = 100000;
    std::vector<uint32_t> small_inverses_;
    DigitChanges digit_changes_[DIGIT_COMPLEMENTS][9][10][3];  // per (C, k, c, kind)
    // Per-block work space, kept from block to block.
    std::vector<bool> processed_;
    std::vector<int32_t> copies_;
    std::vector<std::pair<int64_t, int32_t>> sorted_copies_;
    std::vector<size_t> zeros_;
};

}  // namespace eqsolve
