// reply_tally: reads x y z and writes B = replies(y, z) + replies(x, z + 1)
// and A = replies(x, z) + replies(y, z + 1), all in wrapping 32-bit
// arithmetic. Constant time.
#include "solvers/replies/reply_tally_solver.hpp"

int main() { return replies::run_reply_tally(); }
