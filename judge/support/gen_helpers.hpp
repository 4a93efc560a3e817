// The kit's generators' helpers on the generator runtime: options with
// their defaults, checked draws and stops. A generator's main is the
// runtime's frame, gen::runGenerator (gen/frame.hpp); a helper's failure
// ends it with "<name>: <reason>", status 1 and no output.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>

#include "gen/frame.hpp"
#include "gen/options.hpp"
#include "gen/random.hpp"

namespace judge {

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
