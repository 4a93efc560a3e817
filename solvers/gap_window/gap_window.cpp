// gap_window: among the runs of consecutive points (by position) whose
// weight reaches K, the smallest largest gap between neighbours
// (gap_window_solver.hpp). O(n log n) time, O(n) memory.
#include "solvers/gap_window/gap_window_solver.hpp"

int main() { return gap_window::run_gap_window(); }
