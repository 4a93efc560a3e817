// Command-line options of a generator: parseArgs splits the arguments into
// positional ones and named options ("-name value", "-name=value", a bare
// "-flag" reads "1"), getOpt looks an option up with a default, and
// registerGen seeds rnd from the exact argument text, so that one argument
// list always gives one test. All linear in the argument text.
#pragma once

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gen/exception.hpp"

namespace gen {

// The key of one lookup: a non-empty name selects a named option, an empty
// one the positional argument at `position`.
struct Index {
    int position = 0;
    std::string name;
};

// An option as found (or not) on the command line; converted to T when
// used, so that a bad value fails only where it is read.
template <class T>
class PendingVariable {
public:
    explicit PendingVariable(T defaultValue) : default_(std::move(defaultValue)) {}
    PendingVariable(std::string raw, T defaultValue)
        : found_(true), raw_(std::move(raw)), default_(std::move(defaultValue)) {}

    // Not found: the default. Found: one T read from the raw text as a text
    // stream reads it (leading white space skipped, the rest after the value
    // ignored: "12abc" reads 12, "a b" reads "a"). Throws Exception when no
    // value can be read (empty text, no digits, out of range).
    operator T() const { return get(); }
    T get() const;

private:
    bool found_ = false;
    std::string raw_;
    T default_;
};

// The option store.
struct VariableMap {
    std::vector<std::string> positional;
    std::map<std::string, std::string> named;  // name -> raw value
    bool initialized = false;

    // Replaces the contents with those of the arguments (program path not
    // included) and marks the store initialized.
    void parseArguments(const std::vector<std::string>& args);

    template <class T>
    PendingVariable<T> lookup(const Index& index, T defaultValue) const;
};

// The process-wide store that parseArgs fills and getOpt reads.
extern VariableMap vmap;

// argv[0] is the program path and is skipped.
void parseArgs(int argc, const char* const* argv);

// The named option, or the default when it is absent. Throws Exception on
// an empty name or before parseArgs.
template <class T>
PendingVariable<T> getOpt(const std::string& name, T defaultValue);
PendingVariable<std::string> getOpt(const std::string& name, const char* defaultValue);

// The positional argument at the index, or the default.
template <class T>
PendingVariable<T> getOpt(int position, T defaultValue);

// Seeds rnd from every argument after the program path: per argument its
// length in bytes, then each byte as a signed 8-bit value widened to 32
// bits. The version is accepted for compatibility and has no effect.
void registerGen(int argc, const char* const* argv, int version);

namespace detail {
[[noreturn]] void failToParse(const std::string& raw);
void checkInitialized(const VariableMap& map);
void checkLookup(const VariableMap& map, const std::string& name);
}  // namespace detail

template <class T>
T PendingVariable<T>::get() const {
    if (!found_) return default_;
    std::istringstream stream(raw_);
    T value;
    if (!(stream >> value)) detail::failToParse(raw_);
    return value;
}

template <class T>
PendingVariable<T> VariableMap::lookup(const Index& index, T defaultValue) const {
    if (!index.name.empty()) {
        auto found = named.find(index.name);
        if (found == named.end()) return PendingVariable<T>(std::move(defaultValue));
        return PendingVariable<T>(found->second, std::move(defaultValue));
    }
    if (index.position >= 0 && static_cast<std::size_t>(index.position) < positional.size()) {
        return PendingVariable<T>(positional[index.position], std::move(defaultValue));
    }
    return PendingVariable<T>(std::move(defaultValue));
}

template <class T>
PendingVariable<T> getOpt(const std::string& name, T defaultValue) {
    detail::checkLookup(vmap, name);
    return vmap.lookup(Index{0, name}, std::move(defaultValue));
}

inline PendingVariable<std::string> getOpt(const std::string& name, const char* defaultValue) {
    return getOpt(name, std::string(defaultValue));
}

template <class T>
PendingVariable<T> getOpt(int position, T defaultValue) {
    detail::checkInitialized(vmap);
    return vmap.lookup(Index{position, ""}, std::move(defaultValue));
}

}  // namespace gen
