// The frame of a generator's main: parses the options, seeds rnd from the
// exact argument text (so every test is a pure function of its argument
// list) and runs the body, which writes the test into a buffer that goes to
// standard output only at the end. A failure ends with "<name>: <reason>"
// on standard error, status 1 and no output. Used by eqgen and the kit's
// generators.
#pragma once

#include <functional>
#include <sstream>

namespace gen {

int runGenerator(const char* name, int argc, char** argv, const std::function<void(std::ostringstream&)>& body);

}  // namespace gen
