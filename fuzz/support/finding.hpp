// How a harness reports a broken property: the property and the evidence on
// standard error, then abort(), which libFuzzer records as a crash with the
// input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// Bytes other than printable ASCII and line feeds are shown as \xHH.
[[noreturn]] inline void finding(const std::string& property, const std::string& evidence = "") {
    std::string shown;
    for (unsigned char c : evidence) {
        if (c == '\n' || (c >= 0x20 && c < 0x7f)) {
            shown += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        }
    }
    std::fprintf(stderr, "\n== FINDING: %s\n%s\n", property.c_str(), shown.c_str());
    std::abort();
}

inline void require(bool holds, const std::string& property, const std::string& evidence = "") {
    if (!holds) finding(property, evidence);
}

}  // namespace fuzz
