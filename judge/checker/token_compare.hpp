// Judging by token comparison, for problems with one answer per test: the
// output must hold the reference's whitespace-separated tokens, byte for
// byte, in order, and nothing more. Layout (spaces, line feeds) is free.
// Linear in the sizes of both texts.
#pragma once

#include <string>

#include "judge/support/checker_frame.hpp"

namespace judge {

Outcome compare_tokens(const std::string& input, const std::string& answer, const std::string& output);

}  // namespace judge
