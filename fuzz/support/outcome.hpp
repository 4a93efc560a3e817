// Properties every program run shares: status 0 with nothing on standard
// error, or a refusal (status 1, no answer, one message ended by a line feed,
// "<program>: <reason>" on standard error). Anything else (another status,
// a message without the program's name, an answer next to a refusal) is a
// finding. Linear in the captured text.
#pragma once

#include <algorithm>
#include <string>

#include "fuzz/support/console.hpp"
#include "fuzz/support/finding.hpp"

namespace fuzz {

inline std::string describe(const ConsoleRun& run) {
    return "status " + std::to_string(run.status) + "\nstdout: " + run.out.substr(0, 400) +
           "\nstderr: " + run.err.substr(0, 400);
}

// True when the program answered (status 0), false when it refused.
inline bool answered_or_refused(const ConsoleRun& run, const std::string& program) {
    if (run.status == 0) {
        require(run.err.empty(), program + " answered and wrote to standard error", describe(run));
        return true;
    }
    require(run.status == 1, program + " ended with a status other than 0 or 1", describe(run));
    require(run.out.empty(), program + " refused the input after writing an answer", describe(run));
    const std::string prefix = program + ": ";
    // The reason may quote the input, line feeds included (eqgen quotes a
    // bad option's text): one message, ended by a line feed.
    bool message = run.err.size() > prefix.size() + 1 && run.err.compare(0, prefix.size(), prefix) == 0 &&
                   run.err.back() == '\n';
    require(message, program + " refused without a \"<program>: <reason>\" message", describe(run));
    return false;
}

}  // namespace fuzz
