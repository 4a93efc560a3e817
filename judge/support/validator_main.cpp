// Validator frame; see validator_main.hpp.
#include "validator_main.hpp"

#include <iostream>

#include "text_files.hpp"

namespace judge {

int run_validator(const char* name, const std::function<void(StrictReader&)>& body) {
    std::ios::sync_with_stdio(false);
    StrictReader reader(read_stream(std::cin));
    try {
        body(reader);
        reader.end_file();
    } catch (const InputFault& fault) {
        std::cerr << name << ": " << fault.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace judge
