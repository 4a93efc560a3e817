// Tables for the reference search that are computed for many blocks at
// once, so that inversions share one exponentiation (batch_inverse).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "equation/equation.hpp"
#include "equation/modular.hpp"
#include "solvers/equation/quenby_reader.hpp"

namespace eqsolve {

// The complement of every number of a block (the product of the other
// numbers of its block), its inverse and the block's value, computed for
// runs of consecutive blocks at once. A left side of millions of one-number
// blocks would otherwise pay one exponentiation per block; here the
// inversions of blocks holding CHUNK numbers together share one
// (batch_inverse). The blocks are asked for in order; a search that ends
// early has paid for little more than the blocks it saw. Linear in the
// number count.
class BlockComplements {
public:
    explicit BlockComplements(const EquationTest& test) : test_(test) {}

    // Makes block i's figures ready (blocks come in increasing order).
    void prepare(size_t block) {
        if (block < chunk_end_) return;
        chunk_begin_ = block;
        chunk_end_ = block;
        size_t numbers = 0;
        while (chunk_end_ < test_.block_count() &&
               (chunk_end_ == block || numbers + test_.block(chunk_end_).size() <= CHUNK))
            numbers += test_.block(chunk_end_++).size();
        first_.assign(1, 0);
        values_.clear();
        complements_.resize(numbers);
        for (size_t i = chunk_begin_; i < chunk_end_; ++i) {
            std::span<const int64_t> a = test_.block(i);
            int64_t* c = complements_.data() + first_.back();
            int64_t prefix = 1;  // c[j] first holds the product of a[0..j-1]
            for (size_t j = 0; j < a.size(); ++j) {
                c[j] = prefix;
                prefix = equation::mul_mod(prefix, a[j]);
            }
            values_.push_back(prefix);
            int64_t suffix = 1;
            for (size_t j = a.size(); j-- > 0;) {
                c[j] = equation::mul_mod(c[j], suffix);
                suffix = equation::mul_mod(suffix, a[j]);
            }
            first_.push_back(first_.back() + a.size());
        }
        inverses_.resize(numbers);
        equation::batch_inverse(complements_, inverses_);
    }

    // Of a prepared block.
    int64_t value(size_t block) const { return values_[block - chunk_begin_]; }
    std::span<const int64_t> complements(size_t block) const { return of_block(complements_, block); }
    // 0 where the complement is 0.
    std::span<const int64_t> inverses(size_t block) const { return of_block(inverses_, block); }

private:
    static constexpr size_t CHUNK = size_t{1} << 14;

    std::span<const int64_t> of_block(const std::vector<int64_t>& all, size_t block) const {
        size_t k = block - chunk_begin_;
        return std::span<const int64_t>(all.data() + first_[k], first_[k + 1] - first_[k]);
    }

    const EquationTest& test_;
    size_t chunk_begin_ = 0, chunk_end_ = 0;  // the prepared blocks
    std::vector<size_t> first_;               // index of each prepared block's first number, and one past
    std::vector<int64_t> values_;
    std::vector<int64_t> complements_, inverses_;
};

// The inverse of every number of the left side (0 for 0) and of every
// block's product of its non-zero numbers, with one exponentiation for the
// numbers and one for the products.
class NumberInverses {
public:
    explicit NumberInverses(const EquationTest& test)
        : test_(test), numbers_(test.numbers.size()), products_(test.block_count()) {
        equation::batch_inverse(test.numbers, numbers_);
        std::vector<int64_t> products(products_.size(), 1);
        for (size_t i = 0; i < products.size(); ++i)
            for (int64_t x : test.block(i))
                if (x != 0) products[i] = equation::mul_mod(products[i], x);
        equation::batch_inverse(products, products_);
    }

    std::span<const int64_t> of_block(size_t block) const {
        return std::span<const int64_t>(numbers_).subspan(test_.block_starts[block], test_.block(block).size());
    }
    // The inverse of the product of the block's non-zero numbers.
    int64_t of_nonzero_product(size_t block) const { return products_[block]; }

private:
    const EquationTest& test_;
    std::vector<int64_t> numbers_;   // their inverses
    std::vector<int64_t> products_;  // their inverses
};

}  // namespace eqsolve
