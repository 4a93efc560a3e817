// The kit's own reference of the replies problem: reads x y z and writes
// "B A\n" with B = count(y, z) + count(x, z + 1) and A = count(x, z) +
// count(y, z + 1), each count exact in 128-bit arithmetic (the largest
// answers exceed 32 bits). Constant time.
#include "judge/replies/reply_count_solver.hpp"

int main() { return judge::reply_count::run_reply_count(); }
