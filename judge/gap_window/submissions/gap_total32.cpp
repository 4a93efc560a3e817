// Binary search on the largest gap (gap_segment_search.hpp). Wrong on
// purpose: the segment totals are kept in 32 bits (wrapping), so heavy
// points and long runs are miscounted.
#include <cstdint>

#include "judge/gap_window/submissions/gap_segment_search.hpp"

int main() { return gap_search::answer<uint32_t>(); }
