// Binary search on the largest gap (gap_segment_search.hpp). Wrong on
// purpose: the segment totals are summed in a double, exact only while
// they stay below 2^53 (about 9 * 10^15); a total near the largest one,
// 2 * 10^18, is rounded, so a threshold at the total weight (or just above
// it) is judged reached, or not, by the rounding.
#include "judge/gap_window/submissions/gap_segment_search.hpp"

int main() { return gap_search::answer<double>(); }
