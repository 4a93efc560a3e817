// Arithmetic modulo MOD on signed 64-bit residues. Two forms of the modular
// inverse exist because the solvers differ in how they compute it: a fixed
// 30-step square-and-multiply loop, and a recursive power. Both give the
// same residue; batch_inverse gives it too, for many values at the cost of
// one inversion.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "equation/equation.hpp"

namespace equation {

inline int64_t mul_mod(int64_t a, int64_t b) { return a * b % MOD; }

// x^(MOD-2) mod MOD by exactly 30 square-and-multiply steps over the bits
// of 1000000005 (which is below 2^30). Gives 0 for a multiple of MOD.
int64_t inverse(int64_t x);

// a^e mod MOD, recursively: e = 0 gives 1; odd e multiplies a^(e-1) by a;
// even e squares a^(e/2). The base is not reduced first.
int64_t fast_pow(int64_t a, int64_t e);

// out[i] = inverse(values[i]) for residues in 0..MOD-1 (0 maps to 0), with a
// single exponentiation for the whole span (prefix products). out may not
// alias values.
void batch_inverse(std::span<const int64_t> values, std::span<int64_t> out);

// out[x] = inverse(x) for x in 1..count-1 (out[0] = 0), by the recurrence
// inverse(x) = -(MOD / x) * inverse(MOD mod x): linear in count, no
// exponentiation.
std::vector<uint32_t> inverses_below(size_t count);

}  // namespace equation
