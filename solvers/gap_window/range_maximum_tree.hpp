// Range maximum over the gaps between neighbouring points: a recursive tree
// in one flat array of 4*(n-1) values, node v over [l, r] with children
// 2v+1 and 2v+2. Built in O(n); a query visits O(log n) nodes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gap_window {

class RangeMaximumTree {
public:
    static constexpr int64_t EMPTY = -1000000000000000000;  // maximum of an empty range

    // gaps must not be empty.
    explicit RangeMaximumTree(const std::vector<int64_t>& gaps)
        : last_(static_cast<int64_t>(gaps.size()) - 1), t_(4 * gaps.size(), EMPTY) {
        build(gaps, 0, 0, last_);
    }

    // The largest of gaps[ql..qr]; EMPTY when ql > qr.
    int64_t maximum(int64_t ql, int64_t qr) const { return maximum(ql, qr, 0, 0, last_); }

private:
    void build(const std::vector<int64_t>& gaps, int64_t v, int64_t l, int64_t r) {
        if (l == r) {
            t_[v] = gaps[l];
            return;
        }
        int64_t m = (l + r) / 2;
        build(gaps, 2 * v + 1, l, m);
        build(gaps, 2 * v + 2, m + 1, r);
        t_[v] = std::max(t_[2 * v + 1], t_[2 * v + 2]);
    }

    int64_t maximum(int64_t ql, int64_t qr, int64_t v, int64_t l, int64_t r) const {
        if (qr < l || r < ql) return EMPTY;
        if (ql <= l && r <= qr) return t_[v];
        int64_t m = (l + r) / 2;
        return std::max(maximum(ql, qr, 2 * v + 1, l, m), maximum(ql, qr, 2 * v + 2, m + 1, r));
    }

    int64_t last_;               // the root covers [0, last_]
    std::vector<int64_t> t_;
};

}  // namespace gap_window
