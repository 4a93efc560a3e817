// Randomized cross-check of the block-change solvers, eq_hash and brisk_slow
// on small equations (1-4 blocks, zeros, repeated values, values up to
// 1000000006): their YES answers are legal repairs that make the equation
// hold (eq_hash's pairs: the change of the two numbers' own values does),
// eq_block_change and eq_block_change_int_strict answer alike, and
// brisk_slow finds a repair exactly when the reference solver does.
#include <gtest/gtest.h>

#include <sstream>

#include "solvers/equation/tests/repair_check.hpp"
#include "tests/support/run_program.hpp"

using namespace equation;
using namespace eqsolve::testing;

namespace {

std::string run(const char* program, const std::string& line) {
    ProgramResult r = run_program(program_path(program), {}, line);
    EXPECT_TRUE(r.exited() && r.status == 0) << program << " on " << line << r.err;
    return r.out;
}

bool is_yes(const std::string& answer) { return answer.rfind("YES\n", 0) == 0; }

// eq_hash's two-number answers: different blocks, one digit each, first
// digit never 0, and the two numbers' own changes add up to the deficit.
std::string hash_pair_fault(const SmallEquation& eq, const std::string& answer) {
    std::istringstream in(answer);
    std::string verdict;
    size_t count = 0;
    in >> verdict >> count;
    if (count != 2) return "";
    std::vector<std::pair<size_t, size_t>> where;  // (block, index) by position
    for (size_t i = 0; i < eq.blocks.size(); ++i)
        for (size_t j = 0; j < eq.blocks[i].size(); ++j) where.emplace_back(i, j);
    int64_t change = 0;
    size_t blocks[2];
    for (size_t& block : blocks) {
        size_t position;
        int64_t value;
        if (!(in >> position >> value) || position < 1 || position > where.size()) return "bad line";
        block = where[position - 1].first;
        int64_t old_value = eq.blocks[block][where[position - 1].second];
        std::string a = std::to_string(old_value), b = std::to_string(value);
        if (a.size() != b.size() || b[0] == '0') return "digit count or first digit changed";
        int differ = 0;
        for (size_t k = 0; k < a.size(); ++k) differ += a[k] != b[k];
        if (differ > 1) return "more than one digit changed";
        change += value - old_value;
    }
    if (blocks[0] >= blocks[1]) return "stored member not from an earlier block";
    int64_t deficit = ((eq.value - eval(eq.blocks)) % MOD + MOD) % MOD;
    if (((change % MOD) + MOD) % MOD != deficit) return "own changes do not add up to the deficit";
    return "";
}

}  // namespace

TEST(EqOthersCrossCheck, RepairsHoldAndVariantsAgree) {
    std::mt19937_64 rng(4242);
    int block_change_yes = 0, brisk_yes = 0, brisk_no = 0, hash_pairs = 0;
    for (int round = 0; round < 80; ++round) {
        SmallEquation eq = random_equation(rng, 4);
        std::string line = eq.line();
        SCOPED_TRACE(line);

        std::string wide = run("eq_block_change", line);
        EXPECT_EQ(wide, run("eq_block_change_int_strict", line));
        if (is_yes(wide)) {
            ++block_change_yes;
            EXPECT_EQ("", repair_fault(eq, wide)) << wide;
        }
        std::string tree = run("eq_block_change_tree", line);
        if (is_yes(tree)) {
            EXPECT_EQ("", repair_fault(eq, tree, {.max_digits_one_number = 3})) << tree;
        }

        std::string brisk = run("brisk_slow", line);
        bool reference_yes = is_yes(run("quenby_ok", line));
        EXPECT_EQ(reference_yes, is_yes(brisk)) << brisk;
        if (is_yes(brisk)) {
            ++brisk_yes;
            EXPECT_EQ("", repair_fault(eq, brisk)) << brisk;
        } else {
            ++brisk_no;
        }

        std::string hash = run("eq_hash", line);
        if (hash.rfind("YES\n2\n", 0) == 0) {
            ++hash_pairs;
            EXPECT_EQ("", hash_pair_fault(eq, hash)) << hash;
        } else if (is_yes(hash)) {
            EXPECT_EQ("", repair_fault(eq, hash, {.max_digits_one_number = 1})) << hash;
        }
    }
    // The mix must reach both verdicts and every kind of answer checked.
    EXPECT_GT(block_change_yes, 20);
    EXPECT_GT(brisk_yes, 20);
    EXPECT_GT(brisk_no, 4);
    EXPECT_GT(hash_pairs, 0);
}
