// Tables for the reference search that are computed for many blocks at
// once, so that inversions share one exponentiation (batch_inverse).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "equation/equation.hpp"
#include "equation/modular.hpp"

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
    explicit BlockComplements(const equation::Blocks& blocks) : blocks_(blocks) {}

    // Makes block i's figures ready (blocks come in increasing order).
    void prepare(size_t block) {
        if (block < chunk_end_) return;
        chunk_begin_ = block;
        chunk_end_ = block;
        size_t numbers = 0;
        while (chunk_end_ < blocks_.size() && (chunk_end_ == block || numbers + blocks_[chunk_end_].size() <= CHUNK))
            numbers += blocks_[chunk_end_++].size();
        first_.assign(1, 0);
        values_.clear();
        complements_.resize(numbers);
        for (size_t i = chunk_begin_; i < chunk_end_; ++i) {
            const equation::Block& a = blocks_[i];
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

    const equation::Blocks& blocks_;
    size_t chunk_begin_ = 0, chunk_end_ = 0;  // the prepared blocks
    std::vector<size_t> first_;               // index of each prepared block's first number, and one past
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
