// quenby_tl45: the reference design without its count rules. Every copy of a
// repeated value is searched, which makes a block of many equal numbers very
// slow, and in a block without zeros a later copy can be the one named.
#include "solvers/equation/quenby_main.hpp"
#include "solvers/equation/quenby_variants.hpp"

int main() { return eqsolve::quenby_main<eqsolve::QuenbyWithoutCountRules>("quenby_tl45"); }
