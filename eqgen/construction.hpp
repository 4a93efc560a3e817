// Construction of the correct left side: block sizes from the block-size
// string and the number budget, then every number drawn uniformly
// from lv..mv, block by block. Linear in the number count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "equation/equation.hpp"
#include "gen/random.hpp"
#include "eqgen/settings.hpp"

namespace eqgen {

// One size per character of split_mode ("X" flexible, any other character
// c a block of c - '0' numbers, "0" flexible but not sharing the budget),
// with a flexible block put in front when there is no "X". Flexible blocks
// share what the fixed ones leave of n. An empty split_mode is first
// replaced by a draw of "X[1-9]{5}". Sizes are 64-bit: extreme n with
// characters below "0" would overflow 32 bits.
std::vector<int64_t> split_n(std::string& split_mode, int32_t n, gen::Random& random);

// Blocks of the sizes of split_n, each filled with numbers in lv..mv (two
// engine outputs per attempt). Fails on a block above the object bound, on
// a negative size, and on lv > mv at the first number drawn.
equation::Blocks get_blocks(Settings& settings, gen::Random& random);

}  // namespace eqgen
