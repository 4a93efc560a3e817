// Generator of replies tests: "x y z" drawn uniformly from -xmin..-xmax
// (1..100), -ymin..-ymax (1..100) and -zmin..-zmax (0..1000). Large z (above
// about 65000 with x or y small) overflow 32-bit evaluations of the count.
#include <ostream>

#include "judge/support/gen_helpers.hpp"

namespace judge {
namespace {

void generate(std::ostringstream& out) {
    const int64_t x = draw(int_option("xmin", 1), int_option("xmax", 100));
    const int64_t y = draw(int_option("ymin", 1), int_option("ymax", 100));
    const int64_t z = draw(int_option("zmin", 0), int_option("zmax", 1000));
    out << x << " " << y << " " << z << "\n";
}

}  // namespace
}  // namespace judge

int main(int argc, char** argv) { return gen::runGenerator("gen_replies", argc, argv, judge::generate); }
