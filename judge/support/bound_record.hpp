// The smallest and largest value a reader met of every bounded quantity,
// with the bounds it was held to: a validator that reads every test of a
// plan tells, through this record, which extremes no test reaches.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace judge {

class BoundRecord {
public:
    // Notes one value of the quantity `what`, bounded by [lo, hi].
    void note(std::string_view what, int64_t value, int64_t lo, int64_t hi);

    // One line per quantity, in the order first met:
    // "bound <lo> <hi> <smallest> <largest> <what>".
    void write(std::ostream& out) const;

private:
    struct Quantity {
        std::string what;
        int64_t lo, hi, smallest, largest;
    };
    // A handful of quantities per validator: a linear search, the last
    // one found tried first (values of one quantity come in runs).
    std::vector<Quantity> quantities_;
    size_t last_ = 0;
};

}  // namespace judge
