// quenby_ok: the reference solution of the equation repair. Changes at most
// two digits of the left side so that it equals V modulo 1000000007 and
// writes the first repair its search order meets, or "NO".
#include <cassert>

#include "quenby_main.hpp"

namespace {

struct Reference {
    // Only the first two copies of a value are searched (the first copy in
    // the one-zero case): later copies give the same results.
    static constexpr bool count_rule = true;
    // Nothing after the last block reads its one-digit changes.
    static constexpr bool record_last_block = false;
    // A block of one number has no in-block pair.
    static constexpr bool pair_search_in_single_number_block = false;
    using BlockArgument = const equation::Block&;
    // Every recorded value change came from a one-digit change of the block
    // it names, so the recovery always finds one.
    [[noreturn]] static void no_change_matches() {
        assert(false);
        __builtin_trap();
    }
};

}  // namespace

int main() { return eqsolve::quenby_main<Reference>("quenby_ok"); }
