// Generator of circle-walk tests: n positions with counts a and values b.
// Options (defaults): -n 10, counts -amin 1 -amax 10, values -bmin -100
// -bmax 100, -shape:
//   random   a and b uniform in their ranges
//   equal    every count equals amax (every turn laps the same circle)
//   sparse   about half of the counts are 0 or negative (no steps, never
//            visited)
//   extreme  values at the 32-bit limits, so sums need 64 bits
//   negative every count at or near 0 or -2^31: nobody is ever in play
// Counts up to 10^9 come from -amax 1000000000. Linear in n.
#include <climits>
#include <ostream>

#include "judge/support/gen_helpers.hpp"

namespace judge {
namespace {

void generate(std::ostringstream& out) {
    const int64_t n = int_option("n", 10);
    const int64_t amin = int_option("amin", 1), amax = int_option("amax", 10);
    const int64_t bmin = int_option("bmin", -100), bmax = int_option("bmax", 100);
    const std::string shape = choice_option("shape", {"random", "equal", "sparse", "extreme", "negative"});
    require(n >= 0, "n must not be negative");
    out << n << "\n";
    for (int64_t i = 0; i < n; ++i) {
        int64_t a = shape == "equal" ? amax : draw(amin, amax);
        if (shape == "sparse" && draw(0, 1) == 0) a = draw(-2, 0);
        if (shape == "negative") a = draw(0, 1) ? INT32_MIN + draw(0, 2) : -draw(0, 2);
        int64_t b = draw(bmin, bmax);
        if (shape == "extreme") b = draw(0, 1) ? INT32_MAX - draw(0, 2) : INT32_MIN + draw(0, 2);
        out << a << " " << b << "\n";
    }
}

}  // namespace
}  // namespace judge

int main(int argc, char** argv) { return gen::runGenerator("gen_circle_walk", argc, argv, judge::generate); }
