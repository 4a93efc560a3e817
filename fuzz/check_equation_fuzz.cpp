// Fuzzes the equation checker with contestant outputs. The first input byte
// picks one of a few fixed tests with the reference's answer; the rest is the
// output. The verdict must be accepted, wrong answer or presentation error
// (the reference is sound, so never a checker failure), and accepted exactly
// when an independent check below finds the answer well formed and its
// repair legal. Linear in the output's length.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "judge/equation/equation_check.hpp"
#include "fuzz/support/finding.hpp"

namespace {

struct FixedTest {
    const char* input;
    const char* reference;  // quenby_ok's answer
};

// Holding equations, one- and two-digit repairs in one and two numbers,
// NO answers, values near the modulus.
const FixedTest tests[] = {
    {"12 * 345 + 6 = 4146\n", "YES\n0\n"},
    {"5 = 0\n", "YES\n1\n1 0\n"},
    {"12 + 5 = 7\n", "NO\n"},
    {"2 * 3 + 1 = 20\n", "YES\n2\n1 6\n3 2\n"},
    {"2 * 2 * 2 * 13 = 2628\n", "YES\n2\n2 9\n4 73\n"},
    {"12 = 21\n", "YES\n1\n1 21\n"},
    {"1000000006 * 2 + 999999999 = 999999998\n", "YES\n1\n2 1\n"},
    {"1000000006 * 2 + 999999999 = 1000000000\n", "NO\n"},
    {"123 = 456\n", "NO\n"},
    {"0 * 0 + 9 = 0\n", "YES\n1\n3 0\n"},
};
constexpr size_t test_count = sizeof tests / sizeof tests[0];

constexpr uint64_t modulus = 1000000007;
constexpr uint64_t largest = 1000000006;

std::vector<std::string> split(const std::string& text, const std::string& separators) {
    std::vector<std::string> tokens;
    std::string token;
    for (char c : text) {
        if (separators.find(c) != std::string::npos) {
            if (!token.empty()) tokens.push_back(token);
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty()) tokens.push_back(token);
    return tokens;
}

// A non-negative decimal written without sign or leading zeros, below 10^18.
std::optional<uint64_t> plain_number(const std::string& token) {
    if (token.empty() || token.size() > 18) return std::nullopt;
    if (token.size() > 1 && token[0] == '0') return std::nullopt;
    uint64_t value = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

struct Test {
    std::vector<std::vector<uint64_t>> blocks;
    uint64_t value = 0;
};

Test read_fixed(const char* text) {
    Test test;
    test.blocks.emplace_back();
    std::vector<std::string> tokens = split(text, " \n");
    for (size_t k = 0; k + 2 < tokens.size(); k += 2) {
        test.blocks.back().push_back(*plain_number(tokens[k]));
        if (tokens[k + 1] == "+") test.blocks.emplace_back();
    }
    test.value = *plain_number(tokens.back());
    return test;
}

uint64_t left_side(const Test& test) {
    uint64_t sum = 0;
    for (const auto& block : test.blocks) {
        uint64_t product = 1;
        for (uint64_t number : block) product = product * number % modulus;
        sum = (sum + product) % modulus;
    }
    return sum;
}

// YES and NO are read in any case.
std::string upper(std::string word) {
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

// Whether the output is an acceptable answer to the test, judged from the
// problem's rules alone.
bool acceptable(const Test& test, bool reference_yes, const std::string& output) {
    std::vector<std::string> tokens = split(output, " \n\r\t\f\v");
    if (tokens.empty()) return false;
    const std::string word = upper(tokens[0]);
    if (word == "NO") return tokens.size() == 1 && !reference_yes;
    if (word != "YES" || tokens.size() < 2) return false;
    std::optional<uint64_t> count = plain_number(tokens[1]);
    if (!count || *count > 2 || tokens.size() != 2 + 2 * *count) return false;
    Test repaired = test;
    std::vector<uint64_t> positions;
    for (uint64_t k = 0; k < *count; ++k) {
        std::optional<uint64_t> position = plain_number(tokens[2 + 2 * k]);
        const std::string& written = tokens[3 + 2 * k];
        std::optional<uint64_t> value = plain_number(written);
        if (!position || !value || *value > largest) return false;
        for (uint64_t earlier : positions)
            if (earlier == *position) return false;
        positions.push_back(*position);
        uint64_t* number = nullptr;
        uint64_t seen = 0;
        for (auto& block : repaired.blocks)
            for (uint64_t& x : block)
                if (++seen == *position) number = &x;
        if (!number) return false;
        std::string old_digits = std::to_string(*number);
        if (written.size() != old_digits.size()) return false;
        int changed = 0;
        for (size_t i = 0; i < written.size(); ++i) changed += written[i] != old_digits[i];
        if (changed == 0 || changed > (*count == 1 ? 2 : 1)) return false;
        *number = *value;
    }
    return reference_yes && left_side(repaired) == repaired.value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const FixedTest& fixed = tests[data[0] % test_count];
    std::string output(reinterpret_cast<const char*>(data) + 1, size - 1);
    judge::Outcome outcome = judge::check_equation(fixed.input, fixed.reference, output);
    const std::string evidence = std::string("test: ") + fixed.input + "output: " + output + "\nverdict: " +
                                 judge::verdict_name(outcome.verdict) + ": " + outcome.reason;
    fuzz::require(outcome.verdict != judge::Verdict::failure, "check_equation fails on a sound reference", evidence);
    fuzz::require(!outcome.reason.empty(), "check_equation gives no reason", evidence);
    bool accepted = outcome.verdict == judge::Verdict::accepted;
    bool legal = acceptable(read_fixed(fixed.input), fixed.reference[0] == 'Y', output);
    if (accepted && !legal) fuzz::finding("check_equation accepts an illegal answer", evidence);
    if (!accepted && legal) fuzz::finding("check_equation rejects a legal answer", evidence);
    return 0;
}
