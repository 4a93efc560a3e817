// Where the tests find the kit's own programs: build/judge/bin/<name>,
// apart from the set's programs in build/bin. The folder comes from the
// kit_program_path target, which every test that runs kit programs links.
#pragma once

#include <string>

#include "tests/support/run_program.hpp"

inline std::string kit_program(const std::string& name) { return program_path(JUDGE_BIN_DIR, name); }
