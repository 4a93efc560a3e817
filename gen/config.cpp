// The process-wide runtime settings and the object-size check.
#include "gen/config.hpp"

#include "gen/exception.hpp"

namespace gen {

Config config;

void ensureObjectSize(int64_t size) {
    if (size > BOUND && !config.generateLargeObjects) {
        throw Exception(
            "If you want to generate an object of size > 5'000'000, please set 'config.generateLargeObjects = true'.",
            "n <= BOUND");
    }
}

}  // namespace gen
