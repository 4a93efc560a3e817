// Generator of equation tests. Without -shape it is eqgen: the same
// argument list gives the same test, byte for byte. With -shape blocks it
// writes the shapes eqgen cannot make, whose searches run to the end:
//   -n N        numbers in all (1000)
//   -block B    numbers per block, the last block takes what is left (1)
//   -min, -max  the range of the numbers (0..1000000006)
//   -digit 1    the last number of every block is a digit 1..9 instead
//   -value V    the claimed value: a number, "random", or "half": the left
//               side's value plus 500000003, so that the change needed lies
//               as far as it can from every small change (random)
// For example all zeros summed (-min 0 -max 0), every number 1000000006
// (-min 1000000006), products of four numbers below 100 (-block 4 -max 99
// -value half). Linear in N.
#include <ostream>
#include <string>

#include "eqgen/eqgen_run.hpp"
#include "equation/equation.hpp"
#include "judge/support/gen_helpers.hpp"

namespace judge {

// Whether the argument list names a shape (else it is an eqgen list).
bool asks_for_a_shape(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "-shape" || argument.rfind("-shape=", 0) == 0) return true;
    }
    return false;
}

namespace {

int64_t claimed_value(const equation::Blocks& blocks) {
    std::string value = word_option("value", "random");
    if (value == "random") return draw(0, equation::MAX_VALUE);
    if (value == "half") return (equation::eval(blocks) + equation::MOD / 2) % equation::MOD;
    int64_t fixed = int_option("value", 0);
    require(0 <= fixed && fixed <= equation::MAX_VALUE, "value must be random, half or a number 0..1000000006");
    return fixed;
}

void generate(std::ostringstream& out) {
    choice_option("shape", {"blocks"});
    const int64_t n = int_option("n", 1000);
    const int64_t block = int_option("block", 1);
    const int64_t lo = int_option("min", 0), hi = int_option("max", equation::MAX_VALUE);
    const bool digit = int_option("digit", 0) != 0;
    require(n >= 1 && block >= 1, "n and block must be at least 1");
    require(0 <= lo && lo <= hi && hi <= equation::MAX_VALUE, "the numbers must lie in 0..1000000006");
    equation::Blocks blocks;
    for (int64_t left = n; left > 0;) {
        int64_t size = left < 2 * block ? left : block;
        equation::Block& b = blocks.emplace_back();
        for (int64_t j = 0; j < size; ++j) b.push_back(digit && j + 1 == size ? draw(1, 9) : draw(lo, hi));
        left -= size;
    }
    equation::print_test(blocks, claimed_value(blocks), out);
}

}  // namespace
}  // namespace judge

int main(int argc, char** argv) {
    if (!judge::asks_for_a_shape(argc, argv)) return eqgen::run_eqgen(argc, argv);
    return gen::runGenerator("gen_equation", argc, argv, judge::generate);
}
