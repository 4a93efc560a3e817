// Validator frame; see validator_main.hpp.
#include "judge/support/validator_main.hpp"

#include <cstdlib>
#include <iostream>

#include "judge/support/text_files.hpp"

namespace judge {

namespace {

// The kit reads 0 and 1; a contest package's validators end with 42 and 43.
#ifdef VALIDATOR_EXIT_CODES_PACKAGE
constexpr int valid_status = 42;
constexpr int invalid_status = 43;
#else
constexpr int valid_status = 0;
constexpr int invalid_status = 1;
#endif

}  // namespace

int run_validator(const char* name, const std::function<void(StrictReader&)>& body) {
    std::ios::sync_with_stdio(false);
    StrictReader reader(read_stream(std::cin));
    try {
        body(reader);
        reader.end_file();
#ifndef VALIDATOR_EXIT_CODES_PACKAGE
        // Asked by the kit: the bound coverage of this test on standard output.
        if (const char* wanted = std::getenv("VALIDATOR_BOUNDS"); wanted && *wanted) reader.bounds().write(std::cout);
#endif
    } catch (const InputFault& fault) {
        std::cerr << name << ": " << fault.what() << "\n";
        return invalid_status;
    }
    return valid_status;
}

}  // namespace judge
