// Generator frame; see frame.hpp.
#include "gen/frame.hpp"

#include <exception>
#include <iostream>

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
    std::cout << test.str();
    return 0;
}

}  // namespace gen
