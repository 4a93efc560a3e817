// circle_walk_bsearch: the circle walk with the partial lap's end found by
// binary search over counting queries; O(n log^2 n) time, same output.
#include "circle_walk_driver.hpp"

int main() { return run_circle_walk<binary_search_end>("circle_walk_bsearch"); }
