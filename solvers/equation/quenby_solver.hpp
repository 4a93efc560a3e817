// The two programs of the reference design, each behind one call (its
// main, and the fuzzing harness): unsynchronised, untied streams; read the
// test line, search, answer. A line that cannot be read ends the program
// with a message and status 1 instead of an answer. They differ only in
// the search's policies (quenby_variants.hpp).
#pragma once

#include <iostream>

#include "solvers/equation/quenby_reader.hpp"
#include "solvers/equation/quenby_search.hpp"
#include "solvers/equation/quenby_variants.hpp"

namespace eqsolve {

template <class Variant>
int answer_by_quenby_search(const char* program) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    EquationTest test;
    int status = solver_common::run_refusing_input(program, [&test] { test = read_equation(std::cin); });
    if (status != 0) return status;
    QuenbySearch<Variant>(test, std::cout).run();
    return 0;
}

// quenby_ok: the reference solution of the equation repair. Changes at most
// two digits of the left side so that it equals V modulo 1000000007 and
// writes the first repair its search order meets, or "NO".
inline int run_quenby_ok() { return answer_by_quenby_search<QuenbyReference>("quenby_ok"); }

// quenby_tl45: the reference design without its count rules. Every copy of a
// repeated value is searched, which makes a block of many equal numbers very
// slow, and in a block without zeros a later copy can be the one named.
inline int run_quenby_tl45() { return answer_by_quenby_search<QuenbyWithoutCountRules>("quenby_tl45"); }

}  // namespace eqsolve
