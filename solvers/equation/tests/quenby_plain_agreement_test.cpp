// The reference solver's compact tables, batched inverses and reordered
// recording give exactly the answers of the plainly written search, on
// equations large enough to fill its tables with thousands of residues.
#include <gtest/gtest.h>

#include <random>

#include "equation/equation.hpp"
#include "solvers/equation/tests/plain_reference_search.hpp"
#include "tests/support/run_program.hpp"

using namespace equation;
using namespace eqsolve::testing;

namespace {

// Block shapes that reach every search: a few blocks or dozens of them
// (enough recorded changes and lookups for the recorded changes to move
// from streamed arrays into one table), one big block, blocks of equal
// values, blocks with one or two zeros, small and large values.
Blocks random_shape(std::mt19937_64& rng) {
    Blocks blocks;
    bool many = rng() % 4 == 0;
    int count = many ? 20 + static_cast<int>(rng() % 30) : 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < count; ++i) {
        blocks.emplace_back();
        int size = 1 + static_cast<int>(rng() % (many ? 40 : rng() % 3 == 0 ? 300 : 6));
        int kind = static_cast<int>(rng() % 5);
        for (int j = 0; j < size; ++j) {
            int64_t x;
            switch (kind) {
                case 0: x = static_cast<int64_t>(rng() % MOD); break;
                case 1: x = static_cast<int64_t>(rng() % 100); break;
                case 2: x = 7 + static_cast<int64_t>(rng() % 3); break;
                case 3: x = rng() % 40 == 0 ? 0 : static_cast<int64_t>(rng() % 100000); break;
                default: x = static_cast<int64_t>(rng() % 20); break;
            }
            blocks.back().push_back(x);
        }
    }
    return blocks;
}

}  // namespace

TEST(QuenbyPlainAgreement, SameAnswersAsThePlainSearch) {
    std::mt19937_64 rng(99);
    for (int round = 0; round < 150; ++round) {
        Blocks blocks = random_shape(rng);
        int64_t value = rng() % 2 == 0 ? static_cast<int64_t>(rng() % MOD) : eval(blocks);
        if (rng() % 3 == 0) {  // damage one digit so that repairs exist
            auto& block = blocks[rng() % blocks.size()];
            auto& x = block[rng() % block.size()];
            x = set_digit(x, 1, (x % 10 + 1) % 10);
        }
        std::ostringstream line;
        print_test(blocks, value, line);
        std::string expected = plain_reference_answer(blocks, value);
        ProgramResult r = run_program(program_path("quenby_ok"), {}, line.str());
        ASSERT_EQ(expected, r.out) << line.str().substr(0, 300);
    }
}

// Left sides of many small blocks, where the searches run long: blocks of
// two numbers (paired without a table) and of one number, the claimed value
// random, half-way from the left side's (so that small changes never
// reach it), or reached only by changing both numbers of one block.
TEST(QuenbyPlainAgreement, ManySmallBlocks) {
    std::mt19937_64 rng(2027);
    for (int round = 0; round < 120; ++round) {
        Blocks blocks(1 + rng() % 120);
        size_t size = 1 + rng() % 2;
        int64_t top = round % 3 == 0 ? MOD : round % 3 == 1 ? 100 : 100000;
        for (auto& block : blocks)
            for (size_t j = 0; j < size; ++j) block.push_back(static_cast<int64_t>(rng() % top));
        int64_t sum = eval(blocks), value = static_cast<int64_t>(rng() % MOD);
        if (round % 4 == 1) value = (sum + MOD / 2) % MOD;
        if (round % 4 == 2 && size == 2) {  // one digit of each number of one block changed
            Block& block = blocks[rng() % blocks.size()];
            int64_t old_value = block[0] * block[1] % MOD;
            int64_t a = set_digit(block[0], 1, (block[0] % 10 + 1) % 10);
            int64_t b = set_digit(block[1], 1, (block[1] % 10 + 3) % 10);
            value = ((sum - old_value + a * b % MOD) % MOD + MOD) % MOD;
        }
        std::ostringstream line;
        print_test(blocks, value, line);
        ProgramResult r = run_program(program_path("quenby_ok"), {}, line.str());
        ASSERT_EQ(plain_reference_answer(blocks, value), r.out) << line.str().substr(0, 300);
    }
}
