// eq_hash: answers from three steps in order - the equation holds; one digit
// of one number changes (block products honoured); one digit in each of two
// numbers of different blocks, paired through a hash map by the change of
// the number's own value alone, so in blocks of two or more numbers its
// pairs need not make the equation hold. Linear in the digit candidates
// (at most 10 positions x 10 digits per number).
#include "solvers/equation/eq_hash_solver.hpp"

int main() { return eqsolve::hash::run_eq_hash(); }
