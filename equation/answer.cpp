#include "answer.hpp"

#include <ostream>

namespace equation {

void write_no(std::ostream& out) { out << "NO\n"; }

void write_yes(std::ostream& out, std::span<const Change> changes) {
    out << "YES\n" << changes.size() << '\n';
    for (const Change& c : changes) out << c.position << ' ' << c.value << '\n';
}

std::vector<Change> changes_between(const Blocks& original, const Blocks& repaired) {
    std::vector<Change> changes;
    int64_t position = 1;
    for (size_t i = 0; i < original.size(); ++i)
        for (size_t j = 0; j < original[i].size(); ++j, ++position)
            if (repaired[i][j] != original[i][j]) changes.push_back({position, repaired[i][j]});
    return changes;
}

}  // namespace equation
