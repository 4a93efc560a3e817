// circle_walk: the circle walk with the partial lap's end found by one
// descent of the tree (find_kth); O(n log n) time, 2*size tree cells.
#include "solvers/circle_walk/circle_walk_driver.hpp"

int main() { return circle_walk::run_circle_walk<circle_walk::KthDescentEnd>("circle_walk"); }
