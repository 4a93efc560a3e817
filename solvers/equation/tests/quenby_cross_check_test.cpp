// Randomized cross-check of the reference solver on small equations: every
// YES is a legal repair that makes the equation hold, and NO comes only when
// an exhaustive search finds no repair. quenby_tl45 answers alike whenever
// no value occurs three or more times in one block.
#include <gtest/gtest.h>

#include <map>

#include "solvers/equation/tests/repair_check.hpp"
#include "tests/support/run_program.hpp"

using namespace equation;
using namespace eqsolve::testing;

namespace {

bool has_value_three_times_in_a_block(const Blocks& blocks) {
    for (const auto& block : blocks) {
        std::map<int64_t, int> counts;
        for (int64_t x : block)
            if (++counts[x] >= 3) return true;
    }
    return false;
}

}  // namespace

TEST(QuenbyCrossCheck, AnswersAreLegalAndNoMeansNoRepairExists) {
    std::mt19937_64 rng(20261215);
    int yes = 0, no = 0, compared_with_tl45 = 0;
    for (int round = 0; round < 600; ++round) {
        SmallEquation eq = random_equation(rng);
        std::string line = eq.line();
        ProgramResult ok = run_program(program_path("quenby_ok"), {}, line);
        ASSERT_EQ(0, ok.status) << line << ok.err;
        if (ok.out == "NO\n") {
            ++no;
            EXPECT_FALSE(repair_exists(eq)) << "NO although a repair exists: " << line;
        } else {
            ++yes;
            EXPECT_EQ("", repair_fault(eq, ok.out)) << line << ok.out;
        }
        if (!has_value_three_times_in_a_block(eq.blocks)) {
            ++compared_with_tl45;
            EXPECT_EQ(ok.out, run_program(program_path("quenby_tl45"), {}, line).out) << line;
        }
    }
    // The mix must exercise both verdicts and the comparison.
    EXPECT_GT(yes, 100);
    EXPECT_GT(no, 50);
    EXPECT_GT(compared_with_tl45, 300);
}
