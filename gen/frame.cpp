// Generator frame; see frame.hpp.
#include "gen/frame.hpp"

#include <exception>
#include <iostream>
#include <string_view>

#include "gen/options.hpp"

namespace gen {

int runGenerator(const char* name, int argc, char** argv, const std::function<void(std::ostringstream&)>& body) {
    std::ostringstream test;
    try {
        parseArgs(argc, argv);
        registerGen(argc, argv, 1);
        body(test);
    } catch (const std::exception& failure) {
        std::cerr << name << ": " << failure.what() << "\n";
        return 1;
    }
    // The text as it stands in the buffer, without a copy: a test can be
    // tens of megabytes.
    const std::string_view text = test.view();
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    return 0;
}

}  // namespace gen
