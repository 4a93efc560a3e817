// Settings of the generator runtime. Objects (blocks, arrays, strings) of
// more than BOUND elements are refused unless a generator asks for them, so
// that a mistyped size fails early instead of exhausting memory.
#pragma once

#include <cstdint>

namespace gen {

constexpr int64_t BOUND = 5000000;

struct Config {
    bool generateLargeObjects = false;
};

extern Config config;

// Throws Exception when size > BOUND and large objects are not enabled.
void ensureObjectSize(int64_t size);

}  // namespace gen
