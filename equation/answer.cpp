/*
 * Writes a solver's verdict as text, taking the YES count from the span itself so count and lines
 * agree.
 */
#include "equation/answer.hpp"

#include <ostream>

namespace equation {

void write_no(std::ostream& out) { out << "NO\n"; }

void write_yes(std::ostream& out, std::span<const Change> changes) {
    out << "YES\n" << changes.size() << '\n';
    for (const Change& c : changes) out << c.position << ' ' << c.value << '\n';
}

}  // namespace equation
