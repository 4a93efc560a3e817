// eqgen: writes one equation test line. Reads the options, builds a random
// correct left side, takes its value V, damages some digits with the chosen
// corruption kind and writes the damaged left side with V. Linear in the
// number count. A failure writes "eqgen: <reason>" on standard error, exit
// status 1, and nothing on standard output (the line is written last).
#pragma once

#include <exception>
#include <iostream>
#include <string>

#include "equation/equation.hpp"
#include "gen/options.hpp"
#include "gen/random.hpp"
#include "generator/construction.hpp"
#include "generator/corruption.hpp"
#include "generator/settings.hpp"

namespace eqgen {

// Options in the order n, lv, mv, cp, sm (a bad value fails in that order).
inline Settings read_settings() {
    Settings settings;
    settings.n = gen::getOpt("n", 100000);
    settings.lv = gen::getOpt("lv", 0);
    // mv is one past the largest number; lowered in 64 bits, so that
    // -2147483648 gives an empty range instead of an overflow.
    settings.mv = int64_t{gen::getOpt("mv", 1000000007)} - 1;
    settings.cp = gen::getOpt("cp", 0);
    settings.split_mode = gen::getOpt("sm", std::string());
    if (settings.cp < 0 || settings.cp >= static_cast<int32_t>(modifiers.size())) {
        throw gen::Exception("Option cp must be a corruption kind 0..6, not " + std::to_string(settings.cp),
                             "0 <= cp && cp <= 6");
    }
    return settings;
}

// The whole program behind one call (its main, and the fuzzing harness).
inline int run_eqgen(int argc, char** argv) {
    // The line can hold millions of numbers: let the stream buffer them
    // itself instead of passing every piece on to C stdio.
    std::ios::sync_with_stdio(false);
    try {
        gen::parseArgs(argc, argv);
        gen::registerGen(argc, argv, 1);
        Settings settings = read_settings();
        equation::Blocks blocks = get_blocks(settings, gen::rnd);
        const int64_t value = equation::eval(blocks);
        modifiers[settings.cp](blocks, gen::rnd, settings.n);
        equation::print_test(blocks, value);
    } catch (const std::exception& failure) {
        std::cerr << "eqgen: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace eqgen
