// Reading an equation test line the way the reference solvers do: a number,
// then an operator token ("+" opens a new block, "=" ends the left side,
// anything else continues the block), and so on; then the claimed value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <vector>

#include "solvers/common/input_refusal.hpp"

namespace eqsolve {

// The left side is kept flat, all numbers in one array with the index where
// each block starts: millions of small blocks would otherwise cost an
// allocation each.
struct EquationTest {
    std::vector<int64_t> numbers;        // the left side's numbers, in order
    std::vector<uint32_t> block_starts;  // each block's first index in numbers, then numbers.size()
    int64_t value = 0;                   // the claimed value V

    size_t block_count() const { return block_starts.empty() ? 0 : block_starts.size() - 1; }
    std::span<const int64_t> block(size_t i) const {
        return std::span<const int64_t>(numbers).subspan(block_starts[i], block_starts[i + 1] - block_starts[i]);
    }
    // Every block in order, as a range of spans (what equation::eval takes).
    struct BlockIterator {
        const EquationTest* test;
        size_t i;
        std::span<const int64_t> operator*() const { return test->block(i); }
        BlockIterator& operator++() {
            ++i;
            return *this;
        }
        bool operator==(const BlockIterator&) const = default;
    };
    struct BlockRange {
        BlockIterator first, last;
        BlockIterator begin() const { return first; }
        BlockIterator end() const { return last; }
    };
    BlockRange blocks() const { return {{this, 0}, {this, block_count()}}; }
    // The 1-based position over the whole left side of number j of block i.
    int64_t position(size_t i, size_t j) const { return int64_t{block_starts[i]} + static_cast<int64_t>(j) + 1; }
};

// Raised for a test line this reader cannot take: it ends early, holds
// something else where a number belongs, or a number outside 0..MAX_VALUE
// (the searches rely on residues).
using solver_common::InputError;

EquationTest read_equation(std::istream& in);

}  // namespace eqsolve
