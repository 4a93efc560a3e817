// The answer format every equation solver writes: "NO", or "YES", the count
// of changed numbers, and one line "<position> <new value>" per changed
// number (positions are 1-based over the whole left side).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <vector>

#include "equation.hpp"

namespace equation {

struct Change {
    int64_t position;  // 1-based over all numbers of the left side
    int64_t value;     // the number's new value
};

void write_no(std::ostream& out);
// The lines are written in the order given; the format does not fix it.
void write_yes(std::ostream& out, std::span<const Change> changes);

// Every number of `repaired` that differs from the same number of
// `original`, in input order (both must have the same shape).
std::vector<Change> changes_between(const Blocks& original, const Blocks& repaired);

}  // namespace equation
