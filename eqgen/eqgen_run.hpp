// eqgen: writes one equation test line. Reads the options, builds a random
// correct left side, takes its value V, damages some digits with the chosen
// corruption kind and writes the damaged left side with V. Linear in the
// number count. A failure writes "eqgen: <reason>" on standard error, exit
// status 1, and nothing on standard output (the line is written last).
#pragma once

#include <sstream>
#include <string>

#include "eqgen/construction.hpp"
#include "eqgen/corruption.hpp"
#include "eqgen/settings.hpp"
#include "equation/equation.hpp"
#include "gen/frame.hpp"
#include "gen/options.hpp"
#include "gen/random.hpp"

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

// The whole program behind one call (its main, and the fuzzing harness),
// in the runtime's frame: the line is buffered and written last.
inline int run_eqgen(int argc, char** argv) {
    return gen::runGenerator("eqgen", argc, argv, [](std::ostringstream& out) {
        Settings settings = read_settings();
        equation::Blocks blocks = get_blocks(settings, gen::rnd);
        const int64_t value = equation::eval(blocks);
        modifiers[settings.cp](blocks, gen::rnd, settings.n);
        equation::print_test(blocks, value, out);
    });
}

}  // namespace eqgen
