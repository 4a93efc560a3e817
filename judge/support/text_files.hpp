// Whole-file and whole-stream reading for the kit's programs; linear in the
// size read.
#pragma once

#include <iosfwd>
#include <string>

namespace judge {

// Throws std::runtime_error naming the path when the file cannot be read.
std::string read_file(const std::string& path);
std::string read_stream(std::istream& in);

}  // namespace judge
