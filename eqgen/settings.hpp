// What one eqgen run is asked for: the options after the driver has read
// them (mv already lowered to the largest number, inclusive). The options'
// defaults live where they are read; here every field merely starts at 0.
#pragma once

#include <cstdint>
#include <string>

namespace eqgen {

struct Settings {
    int32_t n = 0;             // number budget of the flexible blocks
    int64_t lv = 0;            // smallest number
    int64_t mv = 0;            // largest number; 64 bits so that -2^31 - 1 fits
    int32_t cp = 0;            // corruption kind, index into modifiers
    std::string split_mode;    // block-size string; empty: drawn
};

}  // namespace eqgen
