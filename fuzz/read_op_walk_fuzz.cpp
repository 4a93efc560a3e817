// Fuzzes the operation-walk reader on any bytes: read_walk_header and
// read_walk_body for both value types read or throw InputError with a
// message, and what they read is what stream extraction reads token by token.
// Then op_walk and op_walk_lift run in-process through the call their main
// makes and answer or refuse with their one-line message. Linear in the input
// plus the solvers' work, which the input's size keeps small.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/support/outcome.hpp"

#include "solvers/op_walk/op_walk_solver.hpp"
#include "solvers/op_walk/op_walk_lift_solver.hpp"

namespace {

template <class Value>
void check_reading(const std::string& input) {
    std::istringstream in(input);
    op_walk::WalkInput<Value> read;
    try {
        read = op_walk::read_walk_header<Value>(in);
        op_walk::read_walk_body(in, read);
    } catch (const solver_common::InputError& e) {
        fuzz::require(e.what()[0] != '\0', "the operation-walk reader refuses without a reason");
        return;
    }
    // Read again by plain extraction: the same counts, values and words.
    std::istringstream again(input);
    int32_t n = 0, m = 0, k = 0, t = 0;
    again >> n >> m >> k >> t;
    bool same = n == read.n && m == read.m && k == read.k && t == read.t &&
                read.values.size() == static_cast<size_t>(n) && read.words.size() == static_cast<size_t>(m);
    for (int32_t i = 0; same && i < n; ++i) {
        Value v{};
        again >> v;
        same = v == read.values[i];
    }
    for (int32_t l = 0; same && l < m; ++l) {
        std::string w;
        again >> w;
        same = w == read.words[l];
    }
    fuzz::require(same, "the operation-walk reader reads another test than the text holds",
                  "input: " + input.substr(0, 400));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    check_reading<uint32_t>(input);
    check_reading<int32_t>(input);
    fuzz::answered_or_refused(fuzz::run_console(op_walk::run_op_walk, input), "op_walk");
    fuzz::answered_or_refused(fuzz::run_console(op_walk::run_op_walk_lift, input), "op_walk_lift");
    return 0;
}
