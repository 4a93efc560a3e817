// ring_share: a partial circle-walk solver that takes one value for a count
// of 1 and two neighbouring values otherwise, never taking a position out
// of play. Linear in n; sums wrap modulo 2^64.
#include "solvers/circle_walk/ring_share_solver.hpp"

int main() { return circle_walk::run_ring_share(); }
