// Cycle solver of the operation walk; see op_walk_answers.hpp.
#include "solvers/op_walk/op_walk_answers.hpp"

#include <algorithm>

#include "solvers/op_walk/bit_runs.hpp"
#include "solvers/op_walk/round_cycles.hpp"

namespace op_walk {
namespace {

constexpr int answer_bits = 30;
constexpr uint32_t answer_mask = (uint32_t{1} << answer_bits) - 1;

// Rounds walked back per start before the open bits are left to the
// per-bit runs: enough to meet about this many forcing words, each of which
// decides a bit with chance 1/2 on random values, so that a start is rarely
// left with an open bit; but never more rounds than the cap, as a walk that
// decides nothing is wasted work.
constexpr int64_t walked_forcing_words = 24;
constexpr int64_t max_walked_rounds = 8;

// One of the three words, at its place l in the round. Masks select its
// effect without a branch: the value enters the xor of the xor words, or
// forces the bits where it holds 0 ("and") or 1 ("or").
struct Word {
    int32_t place;
    int32_t offset;      // k*l mod n: its position relative to word 0 of the round
    uint32_t xor_mask;   // all ones for "xor"
    uint32_t and_mask;   // all ones for "and"
    uint32_t or_mask;    // all ones for "or"; the bit it forces is 1
};

struct StartLeft {
    int32_t p;
    int32_t last_round;  // position of word 0 of the last round
    uint32_t open;       // bits the walk back did not decide
};

class CycleSolver {
public:
    explicit CycleSolver(const WalkInput<uint32_t>& input)
        : a_(input.values),
          n_(input.n),
          t_(input.t),
          k_(input.k % input.n),
          round_step_(static_cast<int64_t>(input.m) * input.k % input.n),
          cycles_(input.values, round_step_),
          all_rounds_(cycles_.span(static_cast<uint32_t>(input.t))) {
        for (int32_t l = 0; l < input.m; ++l) {
            const std::string& w = input.words[l];
            const uint32_t is_xor = w == "xor" ? ~0u : 0, is_and = w == "and" ? ~0u : 0, is_or = w == "or" ? ~0u : 0;
            if ((is_xor | is_and | is_or) == 0) continue;  // any other word does nothing
            words_.push_back(Word{l, static_cast<int32_t>(k_ * l % n_), is_xor, is_and, is_or});
        }
        uint32_t all_values = ~0u, any_value = 0;
        for (uint32_t v : a_) all_values &= v, any_value |= v;
        int64_t forcing_words = 0;
        for (const Word& w : words_) {
            forcible_ |= (w.and_mask & ~all_values) | (w.or_mask & any_value);
            forcing_words += (w.and_mask | w.or_mask) & 1;
        }
        forcible_ &= answer_mask;
        if (forcing_words > 0) {
            walk_rounds_ = std::min(max_walked_rounds, (walked_forcing_words + forcing_words - 1) / forcing_words);
        }
        place_.resize(words_.size());
    }

    std::vector<uint32_t> solve() {
        std::vector<uint32_t> ans(n_, 0);
        std::vector<StartLeft> left;
        uint32_t left_bits = 0;
        // Position of word 0 of the last round, ((t - 1)*m*k + p + k) mod n; the
        // non-negative residue matters for t = 0, where the sum may be negative.
        int64_t last_round = ((t_ - 1) * round_step_ + k_) % n_;
        if (last_round < 0) last_round += n_;
        for (int32_t p = 0; p < n_; ++p, last_round = last_round + 1 == n_ ? 0 : last_round + 1) {
            const auto lo = static_cast<int32_t>(last_round);
            uint32_t open = 0;
            ans[p] = walk_back(p, lo, open);
            if (open != 0) {
                left.push_back(StartLeft{p, lo, open});
                left_bits |= open;
            }
        }
        if (left_bits != 0) {
            BitRuns runs(n_);
            for (int bit = 0; bit < answer_bits; ++bit) {
                if (((left_bits >> bit) & 1) == 0) continue;
                runs.build(cycles_, bit);
                for (const StartLeft& s : left) {
                    if ((s.open >> bit) & 1) ans[s.p] |= settle_bit(s, bit, runs) << bit;
                }
            }
        }
        return ans;
    }

private:
    int32_t word_position(int32_t last_round, const Word& w) const {
        const int64_t x = int64_t{last_round} + w.offset;
        return static_cast<int32_t>(x >= n_ ? x - n_ : x);
    }

    // The bits of start p decided by walking back at most walk_rounds_
    // rounds (all of them when t is that small); `open` gets the others.
    // Going back, the first forcing word met decides a bit, and the xor
    // words met before it are the ones that act after it. A word that
    // forces nothing in L rounds has met its whole cycle and never will.
    uint32_t walk_back(int32_t p, int32_t lo, uint32_t& open) {
        const bool all_walked = t_ <= walk_rounds_;
        const bool whole_cycles = !all_walked && cycles_.length() <= walk_rounds_;
        const int64_t rounds = all_walked ? t_ : whole_cycles ? cycles_.length() : walk_rounds_;
        uint32_t undecided = all_walked ? answer_mask : forcible_;
        uint32_t decided = 0, acc = 0;
        for (int64_t d = 0; d < rounds && undecided != 0; ++d) {
            for (size_t i = words_.size(); i-- > 0;) {
                const Word& w = words_[i];
                int64_t x = d == 0 ? word_position(lo, w) : place_[i];
                const uint32_t v = a_[x];
                acc ^= v & w.xor_mask;
                const uint32_t forced = ((~v & w.and_mask) | (v & w.or_mask)) & undecided;
                decided |= (acc ^ w.or_mask) & forced;
                undecided &= ~forced;
                x -= round_step_;
                place_[i] = static_cast<int32_t>(x < 0 ? x + n_ : x);
                if (undecided == 0) break;
            }
        }
        if (all_walked) return decided | ((a_[p] ^ acc) & undecided);
        // Bits no word forces: the start value through the xor words of all t rounds.
        uint32_t unforced = answer_mask & ~forcible_;
        if (whole_cycles) {
            unforced |= undecided;
        } else {
            open = undecided;
        }
        if (unforced != 0) decided |= (a_[p] ^ xor_words_back(lo, all_rounds_)) & unforced;
        return decided;
    }

    // Xor of the values the xor words meet in the last `rounds` rounds.
    uint32_t xor_words_back(int32_t lo, RoundSpan rounds) const {
        uint32_t acc = 0;
        for (const Word& w : words_) {
            if (w.xor_mask != 0) acc ^= cycles_.xor_back(word_position(lo, w), rounds);
        }
        return acc;
    }

    // One open bit of a start: the last forcing word is the one with the
    // fewest whole rounds after it, the later word among equals; the xor
    // words then act in the rounds after it, and in its own round when
    // they come after it.
    uint32_t settle_bit(const StartLeft& s, int bit, const BitRuns& runs) const {
        int64_t best = t_ - 1;  // whole rounds after the forcing round
        int32_t last = -1;      // place of the forcing word
        uint32_t value = (a_[s.p] >> bit) & 1;
        for (const Word& w : words_) {
            if (w.xor_mask != 0) continue;
            const uint32_t forced = w.or_mask & 1;
            const int32_t v = runs.rounds_before(word_position(s.last_round, w), forced);
            if (v <= best) {
                best = v;
                last = w.place;
                value = forced;
            }
        }
        for (const Word& w : words_) {
            if (w.xor_mask == 0) continue;
            const int32_t x = word_position(s.last_round, w);
            // Without a forcing word every xor word acts in all t rounds; a
            // forcing word lies within one cycle length of the end.
            const uint32_t acc = last < 0 ? cycles_.xor_back(x, all_rounds_)
                                          : cycles_.xor_back(x, static_cast<uint32_t>(best + (last < w.place ? 1 : 0)));
            value ^= (acc >> bit) & 1;
        }
        return value;
    }

    const std::vector<uint32_t>& a_;
    const int32_t n_;
    const int64_t t_;
    const int64_t k_;           // k mod n
    const int64_t round_step_;  // m*k mod n
    const RoundCycles cycles_;
    const RoundSpan all_rounds_;  // t rounds split by the cycle length
    std::vector<Word> words_;     // the three kinds of word, in round order
    uint32_t forcible_ = 0;       // answer bits some word can force
    int64_t walk_rounds_ = 0;
    std::vector<int32_t> place_;  // per word, its position in the round being walked
};

}  // namespace

std::vector<uint32_t> solve_op_walk(const WalkInput<uint32_t>& input) {
    if (input.n == 0) return {};
    return CycleSolver(input).solve();
}

}  // namespace op_walk
