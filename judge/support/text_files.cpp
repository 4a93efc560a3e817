// Whole-file reading; see text_files.hpp.
#include "judge/support/text_files.hpp"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace judge {

// Reads whole sources into strings; read_file opens in binary mode so that bytes such as carriage
// returns arrive unchanged, and an empty source gives an empty string.
std::string read_stream(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return read_stream(file);
}

}  // namespace judge
