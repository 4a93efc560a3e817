// Reading of an operation-walk test: n m k t, the n values, the m words.
// Shared by the cycle solvers (unsigned values) and the lifting solver
// (signed values). Linear in the input; nothing is reserved up front, so a
// huge count with a short input fails on the missing token, not on memory.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace op_walk {

template <class Value>
struct WalkInput {
    int32_t n = 0;  // positions on the circle
    int32_t m = 0;  // words
    int32_t k = 0;  // step
    int32_t t = 0;  // rounds
    std::vector<Value> values;
    std::vector<std::string> words;
};

// The four counts; throws solver_common::InputError on a missing or
// malformed token and on negative n or m (the counts of what follows). The
// caller checks its own domain before the values are read.
template <class Value>
WalkInput<Value> read_walk_header(std::istream& in);

// The n values and the m words; throws solver_common::InputError on a
// missing or malformed token.
template <class Value>
void read_walk_body(std::istream& in, WalkInput<Value>& input);

extern template WalkInput<uint32_t> read_walk_header<uint32_t>(std::istream&);
extern template WalkInput<int32_t> read_walk_header<int32_t>(std::istream&);
extern template void read_walk_body<uint32_t>(std::istream&, WalkInput<uint32_t>&);
extern template void read_walk_body<int32_t>(std::istream&, WalkInput<int32_t>&);

}  // namespace op_walk
