// circle_walk_bsearch: the circle walk with the partial lap's end found by
// binary search over counting queries; O(n log^2 n) time, same output.
#include "solvers/circle_walk/circle_walk_driver.hpp"

int main() { return circle_walk::run_circle_walk<circle_walk::BinarySearchEnd>("circle_walk_bsearch"); }
