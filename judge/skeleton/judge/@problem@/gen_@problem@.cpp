// Generator of @problem@ tests: n (-n, default 10) values drawn uniformly
// from -vmin..-vmax (default -10^9..10^9).
#include <ostream>

#include "judge/support/gen_helpers.hpp"

namespace judge {
namespace {

void generate(std::ostringstream& out) {
    const int64_t n = int_option("n", 10);
    const int64_t lo = int_option("vmin", -1000000000);
    const int64_t hi = int_option("vmax", 1000000000);
    require(n >= 1, "n must be at least 1");
    out << n << "\n";
    for (int64_t i = 0; i < n; ++i) out << (i > 0 ? " " : "") << draw(lo, hi);
    out << "\n";
}

}  // namespace
}  // namespace judge

int main(int argc, char** argv) { return gen::runGenerator("gen_@problem@", argc, argv, judge::generate); }
