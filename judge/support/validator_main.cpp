// Validator frame; see validator_main.hpp.
#include "judge/support/validator_main.hpp"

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
    } catch (const InputFault& fault) {
        std::cerr << name << ": " << fault.what() << "\n";
        return invalid_status;
    }
    return valid_status;
}

}  // namespace judge
