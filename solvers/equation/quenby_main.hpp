// The entry routine of the reference solvers: unsynchronised, untied
// streams; read the test line, search, answer. A line that cannot be read
// ends the program with a message and status 1 instead of an answer.
#pragma once

#include <iostream>

#include "solvers/equation/quenby_reader.hpp"
#include "solvers/equation/quenby_search.hpp"

namespace eqsolve {

template <class Variant>
int quenby_main(const char* program) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    EquationTest test;
    int status = solver_common::run_refusing_input(program, [&test] { test = read_equation(std::cin); });
    if (status != 0) return status;
    QuenbySearch<Variant>(test, std::cout).run();
    return 0;
}

}  // namespace eqsolve
