// duo_share: a partial circle-walk solver that answers only n = 2, with a
// closed formula that assumes no position runs out during the first turn.
// Constant work after reading; arithmetic wraps modulo 2^64.
#include "solvers/circle_walk/duo_share_solver.hpp"

int main() { return circle_walk::run_duo_share(); }
