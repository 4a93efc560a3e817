// The answer format every equation solver writes: "NO", or "YES", the count
// of changed numbers, and one line "<position> <new value>" per changed
// number (positions are 1-based over the whole left side).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <vector>

#include "equation/equation.hpp"

namespace equation {

struct Change {
    int64_t position;  // 1-based over all numbers of the left side
    int64_t value;     // the number's new value
};

void write_no(std::ostream& out);
// The lines are written in the order given; the format does not fix it.
void write_yes(std::ostream& out, std::span<const Change> changes);

// Every number of `repaired` that differs from the same number of
// `original`, in input order (both must have the same shape). Any table of
// blocks of integers: the 32-bit solvers pass theirs without widening.
template <class Table>
std::vector<Change> changes_between(const Table& original, const Table& repaired) {
    std::vector<Change> changes;
    int64_t position = 1;
    for (size_t i = 0; i < original.size(); ++i)
        for (size_t j = 0; j < original[i].size(); ++j, ++position)
            if (repaired[i][j] != original[i][j]) changes.push_back({position, int64_t{repaired[i][j]}});
    return changes;
}

}  // namespace equation
