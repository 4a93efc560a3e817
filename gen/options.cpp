// Argument parsing, lookup checks and the seed words of registerGen.
#include "gen/options.hpp"

#include "gen/random.hpp"

namespace gen {

VariableMap vmap;

namespace detail {

void failToParse(const std::string& raw) {
    throw Exception("Cannot parse option. Raw value: '" + raw + "'", "false");
}

void checkInitialized(const VariableMap& map) {
    if (!map.initialized) {
        throw Exception("parseArgs(args, argv) must be called before getOpt(...)", "vmap.initialized");
    }
}

void checkLookup(const VariableMap& map, const std::string& name) {
    if (name.empty()) throw Exception("Variable name cannot be empty", "!name.empty()");
    checkInitialized(map);
}

}  // namespace detail

void VariableMap::parseArguments(const std::vector<std::string>& args) {
    std::vector<std::string> newPositional;
    std::map<std::string, std::string> result;

    // The check compares the value being recorded with the recorded names,
    // and an argument is recorded twice (with "=": the same pair twice;
    // without: first with an empty value, then with its value). Existing
    // argument lists were made against exactly this behaviour, so it stays:
    // "-a=a" and "-b 1 -a b" fail, a repeated name keeps its last value.
    auto record = [&result](const std::string& name, const std::string& value) {
        if (result.count(value)) throw Exception("Named arguments must have distinct names", "!result.count(value)");
        result[name] = value;
    };

    // A name left without a value is a flag.
    const std::string flagValue(1, '1');
    std::string pending;
    bool hasPending = false;
    for (const std::string& s : args) {
        if (s == "-") continue;
        if (s == "--") break;
        if (s[0] == '-') {
            if (hasPending) result[pending] = flagValue;
            hasPending = false;
            std::string text = s.substr(1);
            std::size_t equals = text.find('=');
            if (equals != std::string::npos) {
                std::string name = text.substr(0, equals);
                std::string value = text.substr(equals + 1);
                record(name, value);
                record(name, value);
            } else {
                record(text, "");
                pending = text;
                hasPending = true;
            }
        } else if (hasPending) {
            record(pending, s);
            hasPending = false;
        } else {
            newPositional.push_back(s);
        }
    }
    if (hasPending) result[pending] = flagValue;

    positional = std::move(newPositional);
    named = std::move(result);
    initialized = true;
}

void parseArgs(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    vmap.parseArguments(args);
}

void registerGen(int argc, const char* const* argv, int /*version*/) {
    std::vector<uint32_t> words;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        words.push_back(static_cast<uint32_t>(argument.size()));
        for (char byte : argument) {
            words.push_back(static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(byte))));
        }
    }
    rnd.seed(words);
}

}  // namespace gen
