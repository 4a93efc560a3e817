// quenby_ok: the reference solution of the equation repair. Changes at most
// two digits of the left side so that it equals V modulo 1000000007 and
// writes the first repair its search order meets, or "NO".
#include "solvers/equation/quenby_main.hpp"
#include "solvers/equation/quenby_variants.hpp"

int main() { return eqsolve::quenby_main<eqsolve::QuenbyReference>("quenby_ok"); }
