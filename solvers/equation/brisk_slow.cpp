// brisk_slow: tries every repair of at most two digit changes by depth-first
// search (first change before second, blocks, numbers, positions from the
// units digit, digits increasing) and writes the first that makes the
// equation hold. Up to about (10 * digits)^2 trials; a trial costs one step
// per block plus the product of each block it touched (cached otherwise).
#include "solvers/equation/brisk_slow_solver.hpp"

int main() { return eqsolve::brisk::run_brisk_slow(); }
