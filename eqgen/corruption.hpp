// The seven corruption kinds c0..c6 that damage digits of the correct left
// side, built from one primitive, change_number (one random digit of one
// number). A change costs at most 190 candidate values; the kinds touch only
// the numbers they change, except c1 (scans block sizes) and c3 (scans all
// numbers once).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "equation/equation.hpp"
#include "gen/random.hpp"

namespace eqgen {

// The values change_number chooses from, in draw order: the walk of
// digit_changes.hpp from the units up, the leading digit of a number of two
// or more digits kept non-zero. x itself appears once per position.
struct ChangeCandidates {
    std::array<int64_t, 19 * 10> values;
    std::size_t size = 0;
};
ChangeCandidates change_candidates(int64_t x);

// x := one of its candidates, drawn with next(size). Fails when there is none.
void change_number(int64_t& x, gen::Random& random);

// (block, number): next(size) over the blocks, then over the block's
// numbers; an empty block fails with "n > 0".
std::pair<int32_t, int32_t> get_rnd_pos(const equation::Blocks& blocks, gen::Random& random);

// n is the option n; only c6 reads it (its change count is 3..max(n, 20)).
void c0(equation::Blocks& blocks, gen::Random& random, int32_t n);  // two positions, may coincide
void c1(equation::Blocks& blocks, gen::Random& random, int32_t n);  // two numbers of one block
void c2(equation::Blocks& blocks, gen::Random& random, int32_t n);  // one number in each of two blocks
void c3(equation::Blocks& blocks, gen::Random& random, int32_t n);  // one number >= 10, twice
void c4(equation::Blocks& blocks, gen::Random& random, int32_t n);  // one number
void c5(equation::Blocks& blocks, gen::Random& random, int32_t n);  // c4 three times
void c6(equation::Blocks& blocks, gen::Random& random, int32_t n);  // c4 k times

using Modifier = void (*)(equation::Blocks&, gen::Random&, int32_t);
// modifiers[k] is ck.
extern const std::array<Modifier, 7> modifiers;

}  // namespace eqgen
