// Token reading of an operation-walk test; see op_walk_reader.hpp.
#include "solvers/op_walk/op_walk_reader.hpp"

#include "solvers/common/input_refusal.hpp"

namespace op_walk {

using solver_common::InputError;

template <class Value>
WalkInput<Value> read_walk_header(std::istream& in) {
    WalkInput<Value> input;
    // Extraction also fails on a number outside 32 bits, so an oversized count is refused here
    // like a missing one.
    if (!(in >> input.n >> input.m >> input.k >> input.t)) {
        throw InputError("expected four integers n m k t");
    }
    if (input.n < 0) throw InputError("n must not be negative, got " + std::to_string(input.n));
    if (input.m < 0) throw InputError("m must not be negative, got " + std::to_string(input.m));
    return input;
}

template <class Value>
void read_walk_body(std::istream& in, WalkInput<Value>& input) {
    for (int32_t i = 0; i < input.n; ++i) {
        Value v;
        if (!(in >> v)) throw InputError("missing or malformed value a_" + std::to_string(i));
        // Values and words are appended, so both vectors must arrive empty, as read_walk_header
        // leaves them.
        input.values.push_back(v);
    }
    for (int32_t l = 0; l < input.m; ++l) {
        std::string w;
        // Any token passes as a word; its meaning is left to the solver.
        if (!(in >> w)) throw InputError("missing word w_" + std::to_string(l));
        input.words.push_back(std::move(w));
    }
}

// These match the extern template declarations in the header. The template bodies are visible only
// here, so another Value type needs its own lines in both places or it fails to link.
template WalkInput<uint32_t> read_walk_header<uint32_t>(std::istream&);
template WalkInput<int32_t> read_walk_header<int32_t>(std::istream&);
template void read_walk_body<uint32_t>(std::istream&, WalkInput<uint32_t>&);
template void read_walk_body<int32_t>(std::istream&, WalkInput<int32_t>&);

}  // namespace op_walk
