// Randomized checks of the operation-walk programs on small circles:
// op_walk against a step-by-step simulation of the walk, op_walk_sync
// against op_walk, and op_walk_lift against a model of what its distance
// table does (the forcing word searched the other way along the cycle).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.hpp"

namespace {

struct Walk {
    int64_t n, m, k, t;
    std::vector<uint32_t> a;
    std::vector<std::string> words;
};

constexpr uint32_t low30 = (1u << 30) - 1;

// Positions repeat every n rounds, and per bit a stretch of rounds is a map
// of {0, 1} (constant, identity or negation), so q >= 1 whole periods act
// like 1 + (q - 1) % 2 of them.
uint32_t simulate(const Walk& w, int64_t p) {
    const int64_t q = w.t / w.n;
    const int64_t rounds = (q == 0 ? 0 : 1 + (q - 1) % 2) * w.n + w.t % w.n;
    uint32_t x = w.a[p];
    for (int64_t s = 1; s <= rounds * w.m; ++s) {
        const uint32_t v = w.a[(p + s * w.k) % w.n];
        const std::string& op = w.words[(s - 1) % w.m];
        if (op == "xor") x ^= v;
        if (op == "and") x &= v;
        if (op == "or") x |= v;
    }
    return x & low30;
}

std::string input_text(const Walk& w, bool signed_values) {
    std::ostringstream s;
    s << w.n << ' ' << w.m << ' ' << w.k << ' ' << w.t << '\n';
    for (uint32_t v : w.a) {
        if (signed_values) {
            s << static_cast<int32_t>(v) << ' ';
        } else {
            s << v << ' ';
        }
    }
    s << '\n';
    for (const std::string& word : w.words) s << word << ' ';
    s << '\n';
    return s.str();
}

// The answers followed by a space each, as the programs write them.
std::string answer_text(const std::vector<uint32_t>& answers) {
    std::string s;
    for (uint32_t v : answers) s += std::to_string(v) + ' ';
    return s;
}

class RandomWalks {
public:
    explicit RandomWalks(uint32_t seed) : rng_(seed) {}

    int64_t uniform(int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng_); }

    // Few distinct low bits, so that cycles with a uniform bit and ties
    // between words are common; bits 29 to 31 set at random.
    uint32_t value() {
        if (uniform(0, 4) == 0) return static_cast<uint32_t>(uniform(0, UINT32_MAX));
        return static_cast<uint32_t>(uniform(0, 7) | (uniform(0, 7) << 29));
    }

    Walk walk(int64_t max_n, int64_t max_m, int64_t max_t) {
        static const char* const vocabulary[] = {"xor", "and", "or", "nop"};
        Walk w;
        w.n = uniform(1, max_n);
        w.m = uniform(0, max_m);
        w.k = uniform(0, w.n);
        w.t = uniform(0, max_t);
        for (int64_t i = 0; i < w.n; ++i) w.a.push_back(value());
        for (int64_t l = 0; l < w.m; ++l) w.words.push_back(vocabulary[uniform(0, 3)]);
        return w;
    }

    // One kind of forcing word among xor words, and values that rarely hold
    // the bit it forces, so the last forcing word lies many rounds back.
    Walk far_forcing_walk(int64_t max_n, int64_t max_m, int64_t max_t) {
        Walk w = walk(max_n, max_m, max_t);
        const bool forcing_or = uniform(0, 1) == 1;
        for (std::string& word : w.words) word = uniform(0, 2) == 0 ? (forcing_or ? "or" : "and") : "xor";
        for (uint32_t& v : w.a) {
            v = static_cast<uint32_t>(uniform(0, UINT32_MAX));
            for (int i = 0; i < 3; ++i) {
                const auto more = static_cast<uint32_t>(uniform(0, UINT32_MAX));
                v = forcing_or ? v & more : v | more;
            }
        }
        return w;
    }

private:
    std::mt19937 rng_;
};

// Runs the program on the walk and compares its output with the model's
// answer for every start. op_walk_lift reads signed values and writes no
// final line feed.
void expect_model_answers(const std::string& program, const Walk& w, uint32_t (*model)(const Walk&, int64_t)) {
    const bool lift = program == "op_walk_lift";
    std::vector<uint32_t> expected;
    for (int64_t p = 0; p < w.n; ++p) expected.push_back(model(w, p));
    const std::string in = input_text(w, lift);
    const ProgramResult r = run_program(program_path(program), {}, in);
    ASSERT_EQ(0, r.status) << in << r.err;
    EXPECT_EQ(answer_text(expected) + (lift ? "" : "\n"), r.out) << in;
}

TEST(OpWalk, MatchesSimulationOnFewRounds) {
    RandomWalks gen(20240601);
    for (int i = 0; i < 120; ++i) {
        expect_model_answers("op_walk", gen.walk(7, 6, 50), simulate);
        if (HasFailure()) return;
    }
}

TEST(OpWalk, MatchesSimulationOnManyRounds) {
    RandomWalks gen(77);
    for (int i = 0; i < 60; ++i) {
        Walk w = gen.walk(4, 6, 0);
        // Large k too: the step only matters modulo n, but m*k + n passes 2^31.
        if (i % 3 == 0) w.k = gen.uniform(0, INT32_MAX / (w.m + 1));
        w.t = gen.uniform(INT32_MAX - 200, INT32_MAX);
        expect_model_answers("op_walk", w, simulate);
        if (HasFailure()) return;
    }
}

TEST(OpWalk, MatchesSimulationWhenTheForcingWordLiesFarBack) {
    RandomWalks gen(4242);
    for (int i = 0; i < 60; ++i) {
        expect_model_answers("op_walk", gen.far_forcing_walk(40, 5, i % 2 == 0 ? 200 : INT32_MAX), simulate);
        if (HasFailure()) return;
    }
}

TEST(OpWalkSync, WritesWhatOpWalkWrites) {
    RandomWalks gen(5);
    for (int i = 0; i < 15; ++i) {
        const Walk w = gen.walk(i < 12 ? 9 : 3000, 6, i % 2 == 0 ? 60 : INT32_MAX);
        const std::string in = input_text(w, false);
        const ProgramResult fast = run_program(program_path("op_walk"), {}, in);
        const ProgramResult sync = run_program(program_path("op_walk_sync"), {}, in);
        ASSERT_EQ(0, fast.status) << fast.err;
        ASSERT_EQ(0, sync.status) << sync.err;
        ASSERT_EQ(fast.out, sync.out) << in;
    }
}

// op_walk_lift, bit by bit: for every word other than xor (unknown words
// being "and"), the distance d is the smallest u >= 0 such that the word,
// u rounds AFTER the last one, would meet the bit that forces it, or the
// marker 1000000007 when its cycle has none. The smallest d below t wins,
// the later word among equal ones; the forced bit then goes through the xor
// words after that word in round t - 1 - d and through all later rounds.
// Without a forcing word, a_p's bit goes through the xor words of all t
// rounds. Two periods of n rounds cancel in a xor.
uint32_t forced_bit(const std::string& word) { return word == "or" ? 1 : 0; }

uint32_t lift_model(const Walk& w, int64_t p) {
    const int64_t marker = 1000000007;
    // Round r may be -1 (the "last round" when t = 0).
    auto pos = [&](int64_t l, int64_t r) { return (p + w.k * (l + 1) + (r % w.n + w.n) * w.m * w.k) % w.n; };
    uint32_t answer = 0;
    for (int b = 0; b < 30; ++b) {
        auto bit_at = [&](int64_t position) { return (w.a[position] >> b) & 1; };
        int64_t best = w.t, chosen = -1;
        for (int64_t l = w.m - 1; l >= 0; --l) {
            if (w.words[l] == "xor") continue;
            int64_t d = marker;
            for (int64_t u = 0; u < w.n && d == marker; ++u) {
                if (bit_at(pos(l, w.t - 1 + u)) == forced_bit(w.words[l])) d = u;
            }
            if (d < best) best = d, chosen = l;
        }
        uint32_t bit = chosen < 0 ? bit_at(p) : forced_bit(w.words[chosen]);
        const int64_t first = chosen < 0 ? 0 : w.t - 1 - best;  // round of the forcing word
        auto xor_round = [&](int64_t r, int64_t from) {
            for (int64_t l = from; l < w.m; ++l) {
                if (w.words[l] == "xor") bit ^= bit_at(pos(l, r));
            }
        };
        int64_t r = first;
        if (chosen >= 0) xor_round(r++, chosen + 1);
        for (const int64_t end = r + (w.t - r) % (2 * w.n); r < end; ++r) xor_round(r, 0);
        answer |= bit << b;
    }
    return answer;
}

TEST(OpWalkLift, MatchesItsModelOnFewRounds) {
    RandomWalks gen(99);
    for (int i = 0; i < 100; ++i) {
        expect_model_answers("op_walk_lift", gen.walk(7, 6, 40), lift_model);
        if (HasFailure()) return;
    }
}

TEST(OpWalkLift, MatchesItsModelOnManyRounds) {
    RandomWalks gen(31337);
    for (int i = 0; i < 40; ++i) {
        Walk w = gen.walk(5, 5, 0);
        // Around the marker and up to the largest t of the lifting.
        w.t = i % 2 == 0 ? gen.uniform(1000000000, 1000000015) : gen.uniform((1 << 30) - 40, (1 << 30) - 1);
        expect_model_answers("op_walk_lift", w, lift_model);
        if (HasFailure()) return;
    }
}

// At the full capacity of its tables, with m*k a multiple of n and t below
// the marker, op_walk_lift gives op_walk's answers.
TEST(OpWalkLift, AgreesWithOpWalkAtFullCapacity) {
    RandomWalks gen(8);
    Walk w{200050, 3, 200050, 999999999, {}, {"and", "xor", "or"}};
    for (int64_t i = 0; i < w.n; ++i) w.a.push_back(gen.value() & INT32_MAX);
    const ProgramResult lift = run_program(program_path("op_walk_lift"), {}, input_text(w, true));
    const ProgramResult walk = run_program(program_path("op_walk"), {}, input_text(w, false));
    ASSERT_EQ(0, lift.status) << lift.err;
    ASSERT_EQ(0, walk.status) << walk.err;
    EXPECT_EQ(walk.out, lift.out + "\n");
}

}  // namespace
