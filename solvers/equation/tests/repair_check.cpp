/*
 * Makes small random equations, judges a solver's written answer to one, and decides by brute
 * force whether a repair exists at all. The generator takes the value from the intact left side
 * and damages digits afterwards, so undoing the damage restores equality, though that may take
 * more changes than a repair is allowed. The judge and the exhaustive search share one legality
 * rule and one numbering of the numbers, block after block, counted from 1 in answers and from 0
 * in the code.
 */
#include "solvers/equation/tests/repair_check.hpp"

#include <set>
#include <sstream>
#include <vector>

namespace eqsolve::testing {

std::string SmallEquation::line() const {
    std::ostringstream out;
    print_test(blocks, value, out);
    return out.str();
}

namespace {

// Draws from `seen`, which spans all earlier blocks, so repeats occur within a block and across
// blocks; while it is empty that case gives 2.
int64_t random_number(std::mt19937_64& rng, const std::vector<int64_t>& seen) {
    switch (rng() % 6) {
        case 0: return 0;
        case 1: return static_cast<int64_t>(rng() % 10);
        case 2: return static_cast<int64_t>(rng() % 1000);
        case 3: return 1000000000 + static_cast<int64_t>(rng() % 7);
        case 4: return seen.empty() ? 2 : seen[rng() % seen.size()];
        default: return static_cast<int64_t>(rng() % MOD);
    }
}

int64_t power_of_ten(int k) {
    int64_t p = 1;
    while (k-- > 0) p *= 10;
    return p;
}

// A legal new value for old: same digit count, at most MAX_VALUE.
bool legal_value(int64_t old_value, int64_t new_value) {
    // Comparing lengths stops a leading digit from becoming 0: 123 to 023 would be 23, two digits
    // instead of three.
    return new_value >= 0 && new_value <= MAX_VALUE && get_number_len(new_value) == get_number_len(old_value);
}

// The pointers lead into `blocks` itself, so writing through them edits the equation; adding or
// removing numbers would leave them dangling.
std::vector<int64_t*> all_numbers(Blocks& blocks) {
    std::vector<int64_t*> numbers;
    for (auto& block : blocks)
        for (auto& x : block) numbers.push_back(&x);
    return numbers;
}

// Legal values of x that differ from it in exactly one digit.
std::vector<int64_t> one_digit_neighbours(int64_t x) {
    std::vector<int64_t> result;
    int len = static_cast<int>(get_number_len(x));
    for (int k = 0; k < len; ++k)
        for (int64_t d = 0; d <= 9; ++d) {
            // k counts from the units digit: for x = 123, k = 1 and d = 7 this gives 173.
            int64_t y = set_digit(x, power_of_ten(k), d);
            if (y != x && legal_value(x, y)) result.push_back(y);
        }
    return result;
}

}  // namespace

SmallEquation random_equation(std::mt19937_64& rng, int max_blocks) {
    SmallEquation eq;
    std::vector<int64_t> seen;
    int blocks = 1 + static_cast<int>(rng() % max_blocks);
    for (int i = 0; i < blocks; ++i) {
        eq.blocks.emplace_back();
        int count = 1 + static_cast<int>(rng() % 4);
        for (int j = 0; j < count; ++j) {
            eq.blocks.back().push_back(random_number(rng, seen));
            seen.push_back(eq.blocks.back().back());
        }
    }
    eq.value = eval(eq.blocks);
    auto numbers = all_numbers(eq.blocks);
    // One number may be drawn repeatedly, so later rounds can change the same digit again or even
    // undo earlier damage.
    int damage = static_cast<int>(rng() % 5);
    for (int c = 0; c < damage; ++c) {
        int64_t* x = numbers[rng() % numbers.size()];
        auto neighbours = one_digit_neighbours(*x);
        if (!neighbours.empty()) *x = neighbours[rng() % neighbours.size()];
    }
    return eq;
}

std::string repair_fault(const SmallEquation& eq, const std::string& answer, RepairRules rules) {
    std::istringstream in(answer);
    std::string verdict;
    size_t count;
    if (!(in >> verdict) || verdict != "YES" || !(in >> count) || count > 2) return "not a YES answer with 0..2 lines";
    Blocks repaired = eq.blocks;
    auto numbers = all_numbers(repaired);
    // Kept beside the working copy so that each change is measured against the number as given.
    // The cast only satisfies the helper's signature; nothing is written through these pointers.
    auto originals = all_numbers(const_cast<Blocks&>(eq.blocks));
    std::set<size_t> listed;
    for (size_t c = 0; c < count; ++c) {
        size_t position;
        int64_t value;
        if (!(in >> position >> value)) return "a changed-number line is missing";
        if (position < 1 || position > numbers.size()) return "position out of range";
        if (!listed.insert(position).second) return "a position is listed twice";
        int64_t old_value = *originals[position - 1];
        if (value == old_value) return "a listed number keeps its value";
        if (!legal_value(old_value, value)) return "digit count or range changed at position " + std::to_string(position);
        int digits = differing_digits(old_value, value);
        if (count == 2 && digits != 1) return "two changed numbers must change one digit each";
        if (count == 1 && digits > rules.max_digits_one_number) return "one number changed in too many digits";
        *numbers[position - 1] = value;
    }
    std::string rest;
    if (in >> rest) return "extra output: " + rest;
    if (eval(repaired) != eq.value) return "the repaired equation does not hold";
    return "";
}

bool repair_exists(const SmallEquation& eq) {
    // Each number is put back before the next is tried, so every evaluation sees at most two
    // changed digits.
    Blocks work = eq.blocks;
    if (eval(work) == eq.value) return true;
    auto numbers = all_numbers(work);
    for (size_t a = 0; a < numbers.size(); ++a) {
        int64_t old_a = *numbers[a];
        for (int64_t first : one_digit_neighbours(old_a)) {
            *numbers[a] = first;
            if (eval(work) == eq.value) return true;
            // a second digit of the same number
            for (int64_t second : one_digit_neighbours(first)) {
                // Changing the same digit again, as 12 to 13 to 14, is a single change the outer
                // loop already tries. Requiring a legal first step loses no pair: the digits are
                // tried in both orders, and making a decrease before an increase stays within the
                // limit.
                if (second == old_a || differing_digits(old_a, second) != 2) continue;
                *numbers[a] = second;
                if (eval(work) == eq.value) return true;
            }
            *numbers[a] = first;
            // one digit of a later number
            for (size_t b = a + 1; b < numbers.size(); ++b) {
                // Starting after a covers each pair once, since the order of two changes in
                // different numbers does not matter.
                int64_t old_b = *numbers[b];
                for (int64_t other : one_digit_neighbours(old_b)) {
                    *numbers[b] = other;
                    if (eval(work) == eq.value) return true;
                }
                *numbers[b] = old_b;
            }
        }
        *numbers[a] = old_a;
    }
    return false;
}

}  // namespace eqsolve::testing
