// circle_walk: the circle walk with the partial lap's end found by one
// descent of the tree (find_kth); O(n log n) time, 2*size tree cells.
#include "circle_walk_driver.hpp"

int main() { return run_circle_walk<kth_descent_end>("circle_walk"); }
