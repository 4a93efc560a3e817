// A contestant's solution of the equation repair that keeps every new value
// below 1000000006 instead of at most 1000000006: it never makes a number
// the largest value allowed, so it misses a repair that needs it (and
// answers NO, or a repair found later, where that repair is the only one).
// Only the units digit of a ten-digit number 100000000c can become 6, so
// every test without such a number, and every test whose repair does not
// need that change, accepts it. Otherwise it is the reference's search, as
// fast as the reference.
#include <cstdint>

#include "equation/equation.hpp"
#include "solvers/equation/quenby_solver.hpp"

namespace {

struct BelowTop : eqsolve::QuenbyReference {
    static constexpr int64_t largest_new_value = equation::MAX_VALUE - 1;  // the mistake
};

}  // namespace

int main() { return eqsolve::answer_by_quenby_search<BelowTop>("eq_below_top"); }
