// Entry of op_walk and op_walk_sync (op_walk_entry.hpp). Both programs are
// built from this file; OP_WALK_DEFAULT_STREAMS picks the stream set-up,
// the one thing in which they differ.
#include "solvers/op_walk/op_walk_entry.hpp"

#ifndef OP_WALK_DEFAULT_STREAMS
#error "build with OP_WALK_DEFAULT_STREAMS=0 (op_walk) or 1 (op_walk_sync)"
#endif

namespace {

constexpr op_walk::StreamSetup stream_setup =
    OP_WALK_DEFAULT_STREAMS ? op_walk::StreamSetup{"op_walk_sync", false} : op_walk::StreamSetup{"op_walk", true};

}  // namespace

int main() { return op_walk::run_op_walk(stream_setup); }
