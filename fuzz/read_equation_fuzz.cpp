// Fuzzes the equation solvers' two readers on any bytes: the line reader of
// the reference solvers (read_equation) and the token reader of the others
// (read_tokens + get_mul_blocks, with the 64-bit and the 32-bit conversion
// of the block-change variants), each inside the solvers' own refusal frame
// (run_refusing_input). A reader either reads or refuses with
// a one-line message; when the checker's independent parser reads a test
// line of numbers in 0..1000000006, every reader must read the same blocks
// and value. Linear in the input.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "solvers/equation/block_change_variants.hpp"
#include "fuzz/support/console.hpp"
#include "judge/equation/equation_check.hpp"
#include "solvers/common/input_refusal.hpp"
#include "fuzz/support/outcome.hpp"
#include "solvers/equation/quenby_reader.hpp"
#include "solvers/equation/token_reader.hpp"

namespace {

// The test as the checker's strict-number parser reads it, when it is one
// and within the problem's range.
std::optional<judge::EquationTest> independent_parse(const std::string& text) {
    try {
        judge::EquationTest test = judge::parse_equation_test(text);
        for (const auto& block : test.blocks)
            for (int64_t x : block)
                if (x < 0 || x > equation::MAX_VALUE) return std::nullopt;
        if (test.value < 0 || test.value > equation::MAX_VALUE) return std::nullopt;
        return test;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

template <class Blocks>
bool same_blocks(const Blocks& read, const equation::Blocks& expected) {
    if (read.size() != expected.size()) return false;
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i].size() != expected[i].size()) return false;
        for (size_t j = 0; j < read[i].size(); ++j)
            if (int64_t{read[i][j]} != expected[i][j]) return false;
    }
    return true;
}

// Runs one reader as its solvers do: inside run_refusing_input, on the
// input as standard input. `agrees` compares what was read with the
// independent parse, when there is one.
template <class Read>
void check_reader(const std::string& input, const char* program, const std::optional<judge::EquationTest>& test,
                  Read read) {
    bool agrees = true;
    fuzz::ConsoleRun run = fuzz::run_console(
        [&] {
            return solver_common::run_refusing_input(program, [&] { agrees = read(std::cin, test); });
        },
        input);
    bool answered = fuzz::answered_or_refused(run, program);
    const std::string evidence = "input: " + input.substr(0, 400) + "\n" + fuzz::describe(run);
    if (test) {
        fuzz::require(answered, std::string(program) + "'s reader refuses a valid test line", evidence);
        fuzz::require(agrees, std::string(program) + "'s reader reads another equation than the line holds", evidence);
    }
}

bool line_reader(std::istream& in, const std::optional<judge::EquationTest>& test) {
    eqsolve::EquationTest read = eqsolve::read_equation(in);
    bool consecutive = !read.block_starts.empty() && read.block_starts.front() == 0 &&
                       read.block_starts.back() == read.numbers.size();
    for (size_t i = 0; consecutive && i < read.block_count(); ++i)
        consecutive = read.block_starts[i] < read.block_starts[i + 1];
    fuzz::require(consecutive, "read_equation's blocks are not consecutive runs of its numbers");
    equation::Blocks blocks;
    for (size_t i = 0; i < read.block_count(); ++i) blocks.emplace_back(read.block(i).begin(), read.block(i).end());
    return !test || (same_blocks(blocks, test->blocks) && read.value == test->value);
}

template <class Variant>
bool token_reader(std::istream& in, const std::optional<judge::EquationTest>& test) {
    auto read = eqsolve::get_mul_blocks<typename Variant::Number>(eqsolve::read_tokens(in), Variant::convert);
    return !test || (same_blocks(read.blocks, test->blocks) && read.value == test->value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::optional<judge::EquationTest> test = independent_parse(input);
    check_reader(input, "quenby_ok", test, line_reader);
    check_reader(input, "eq_block_change", test, token_reader<eqsolve::BlockChangeWide>);
    check_reader(input, "eq_block_change_int", test, token_reader<eqsolve::BlockChangeNarrow>);
    return 0;
}
