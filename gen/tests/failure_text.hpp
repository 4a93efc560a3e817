// The text of the Exception that an action raises, or "no failure": lets a
// table of cases state expected failures as plain strings.
#pragma once

#include <functional>
#include <string>

#include "gen/exception.hpp"

inline std::string failure_text(const std::function<void()>& action) {
    try {
        action();
    } catch (const gen::Exception& e) {
        return e.what();
    }
    return "no failure";
}
