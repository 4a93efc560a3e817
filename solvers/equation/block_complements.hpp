// The complement of every number of the left side (the product of the other
// numbers of its block), its inverse and every block's value, computed for
// all blocks at once. A left side of millions of one-number blocks would
// otherwise pay one exponentiation per block; here the inversions of the
// whole left side share one (batch_inverse). Linear in the number count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "equation/equation.hpp"
#include "equation/modular.hpp"

namespace eqsolve {

class BlockComplements {
public:
    explicit BlockComplements(const equation::Blocks& blocks) : first_(blocks.size() + 1, 0), values_(blocks.size()) {
        for (size_t i = 0; i < blocks.size(); ++i) first_[i + 1] = first_[i] + blocks[i].size();
        complements_.resize(first_.back());
        for (size_t i = 0; i < blocks.size(); ++i) {
            const equation::Block& a = blocks[i];
            int64_t* c = complements_.data() + first_[i];
            int64_t prefix = 1;  // c[j] first holds the product of a[0..j-1]
            for (size_t j = 0; j < a.size(); ++j) {
                c[j] = prefix;
                prefix = equation::mul_mod(prefix, a[j]);
            }
            values_[i] = prefix;
            int64_t suffix = 1;
            for (size_t j = a.size(); j-- > 0;) {
                c[j] = equation::mul_mod(c[j], suffix);
                suffix = equation::mul_mod(suffix, a[j]);
            }
        }
        inverses_.resize(complements_.size());
        equation::batch_inverse(complements_, inverses_);
    }

    int64_t value(size_t block) const { return values_[block]; }
    std::span<const int64_t> complements(size_t block) const { return of_block(complements_, block); }
    // 0 where the complement is 0.
    std::span<const int64_t> inverses(size_t block) const { return of_block(inverses_, block); }

private:
    std::span<const int64_t> of_block(const std::vector<int64_t>& all, size_t block) const {
        return std::span<const int64_t>(all.data() + first_[block], first_[block + 1] - first_[block]);
    }

    std::vector<size_t> first_;  // index of each block's first number; one past the last at the end
    std::vector<int64_t> values_;
    std::vector<int64_t> complements_, inverses_;
};

// The inverse of every number of the left side (0 for 0) and of every
// block's product of its non-zero numbers, with one exponentiation for all.
class NumberInverses {
public:
    explicit NumberInverses(const equation::Blocks& blocks) : first_(blocks.size() + 1, 0) {
        std::vector<int64_t> values;  // the numbers, then the products
        std::vector<int64_t> products(blocks.size(), 1);
        for (size_t i = 0; i < blocks.size(); ++i) {
            first_[i + 1] = first_[i] + blocks[i].size();
            values.insert(values.end(), blocks[i].begin(), blocks[i].end());
            for (int64_t x : blocks[i])
                if (x != 0) products[i] = equation::mul_mod(products[i], x);
        }
        values.insert(values.end(), products.begin(), products.end());
        inverses_.resize(values.size());
        equation::batch_inverse(values, inverses_);
    }

    std::span<const int64_t> of_block(size_t block) const {
        return std::span<const int64_t>(inverses_.data() + first_[block], first_[block + 1] - first_[block]);
    }
    // The inverse of the product of the block's non-zero numbers.
    int64_t of_nonzero_product(size_t block) const { return inverses_[first_.back() + block]; }

private:
    std::vector<size_t> first_;
    std::vector<int64_t> inverses_;
};

}  // namespace eqsolve
