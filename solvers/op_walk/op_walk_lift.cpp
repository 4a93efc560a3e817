// op_walk_lift: the operation walk answered backwards from the last
// operation, with a distance table for the latest forcing "and"/"or" and
// binary lifting over whole rounds for the xor words. Its distances look
// along each cycle the other way than the rounds run, so some answers
// differ from op_walk's. O(30*(n*m + 30*n)) time; static tables of 26 MB.
#include "solvers/op_walk/op_walk_lift_solver.hpp"

int main() { return op_walk::run_op_walk_lift(); }
