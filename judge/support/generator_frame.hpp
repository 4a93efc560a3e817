// The common frame of the kit's generators: parses the options, seeds the
// random source from the exact argument text (so every test is a pure
// function of its argument list) and runs the body, which writes the test.
// A failure ends with "<name>: <reason>" on standard error, status 1 and no
// output (the body writes into a buffer that is printed only at the end).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>

#include "gen/options.hpp"
#include "gen/random.hpp"

namespace judge {

int run_generator(const char* name, int argc, char** argv, const std::function<void(std::ostringstream&)>& body);

// A signed 64-bit option, and a word option, with their defaults.
inline int64_t int_option(const char* name, int64_t fallback) { return gen::getOpt<int64_t>(name, fallback); }
inline std::string word_option(const char* name, const char* fallback) { return gen::getOpt(name, fallback); }
// A word option that must be one of `allowed`; the first is the default.
std::string choice_option(const char* name, std::initializer_list<const char*> allowed);

// Uniform in lo..hi inclusive; fails with a message when lo > hi.
int64_t draw(int64_t lo, int64_t hi);

// Stops the generator with a message when the condition does not hold.
void require(bool condition, const std::string& message);

}  // namespace judge
