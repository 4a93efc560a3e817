// quenby_tl45: the reference design without its count rules. Every copy of a
// repeated value is searched, which makes a block of many equal numbers very
// slow, and in a block without zeros a later copy can be the one named.
#include <cassert>

#include "quenby_main.hpp"

namespace {

struct WithoutCountRules {
    static constexpr bool count_rule = false;
    static constexpr bool record_last_block = true;
    static constexpr bool pair_search_in_single_number_block = true;
    using BlockArgument = equation::Block;  // the recovery works on a copy
    [[noreturn]] static void no_change_matches() {
        assert(false);
        __builtin_trap();
    }
};

}  // namespace

int main() { return eqsolve::quenby_main<WithoutCountRules>("quenby_tl45"); }
