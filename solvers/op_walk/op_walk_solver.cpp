// Cycle solver of the operation walk; see op_walk_solver.hpp.
#include "op_walk_solver.hpp"

#include <algorithm>

#include "round_cycles.hpp"

namespace {

constexpr int answer_bits = 30;

// Word positions of one operation, with k*l mod n for each: the offset of
// the word from word 0 of the same round.
struct WordList {
    std::vector<int32_t> positions;
    std::vector<int32_t> offsets;
};

struct Words {
    WordList xor_ops, and_ops, or_ops;
};

Words sort_words(const WalkInput<uint32_t>& input, int64_t k_mod_n) {
    Words words;
    for (int32_t l = 0; l < input.m; ++l) {
        const std::string& w = input.words[l];
        WordList* list = w == "xor" ? &words.xor_ops : w == "and" ? &words.and_ops : w == "or" ? &words.or_ops : nullptr;
        if (list == nullptr) continue;  // any other word does nothing
        list->positions.push_back(l);
        list->offsets.push_back(static_cast<int32_t>(k_mod_n * l % input.n));
    }
    return words;
}

// ones_run / zeros_run of one bit: consecutive positions with that bit
// value ending at x, counted backwards along x's cycle. 64-bit, because a
// uniform cycle starts from the sentinel max(t, n) + 1, which may be 2^31.
struct Runs {
    std::vector<int64_t> ones_run, zeros_run;
};

void fill_runs(Runs& runs, const RoundCycles& rc, const std::vector<uint32_t>& a, int bit, int64_t sentinel) {
    std::fill(runs.ones_run.begin(), runs.ones_run.end(), sentinel);
    std::fill(runs.zeros_run.begin(), runs.zeros_run.end(), sentinel);
    for (int32_t c = 0; c < rc.count(); ++c) {
        const int32_t len = rc.length(c);
        const int32_t* pos = rc.positions(c);
        // The second pass corrects the positions before the first break of each run.
        for (int32_t j = 0; j < 2 * len; ++j) {
            const int32_t i = j < len ? j : j - len;
            const int32_t q = i >= 1 ? i - 1 : len - 1;
            const int32_t x = pos[i], y = pos[q];
            if ((a[x] >> bit) & 1) {
                runs.ones_run[x] = runs.ones_run[y] + 1;
                runs.zeros_run[x] = 0;
            } else {
                runs.ones_run[x] = 0;
                runs.zeros_run[x] = runs.zeros_run[y] + 1;
            }
        }
    }
}

int64_t residue(int64_t v, int64_t n) {
    v %= n;
    return v < 0 ? v + n : v;
}

}  // namespace

std::vector<uint32_t> solve_op_walk(const WalkInput<uint32_t>& input) {
    const int32_t n = input.n;
    std::vector<uint32_t> ans(n, 0);
    if (n == 0) return ans;
    const std::vector<uint32_t>& a = input.values;
    const int64_t t = input.t;
    const int64_t k = input.k % n;
    const int64_t mk = static_cast<int64_t>(input.m) * input.k % n;  // the round step
    const Words words = sort_words(input, k);
    const RoundCycles rc = build_round_cycles(a, mk);

    Runs runs{std::vector<int64_t>(n), std::vector<int64_t>(n)};
    const int64_t sentinel = std::max<int64_t>(t, n) + 1;
    for (int bit = 0; bit < answer_bits; ++bit) {
        fill_runs(runs, rc, a, bit, sentinel);
        // Position of word 0 of the last round, ((t - 1)*m*k + p + k) mod n; the
        // non-negative residue matters for t = 0, where the sum may be negative.
        int64_t lo = residue((t - 1) * mk + k, n);
        for (int32_t p = 0; p < n; ++p, lo = lo + 1 == n ? 0 : lo + 1) {
            auto last_round_pos = [&](int32_t offset) {
                const int64_t pos = offset + lo;
                return pos >= n ? pos - n : pos;
            };
            uint32_t value = (a[p] >> bit) & 1;
            int64_t best = t - 1;  // whole rounds after the forcing round
            int32_t last = -1;     // word position of the forcing word
            // The latest "and" meeting a 0 clears the bit.
            for (size_t i = 0; i < words.and_ops.positions.size(); ++i) {
                const int64_t v = runs.ones_run[last_round_pos(words.and_ops.offsets[i])];
                if (v <= best) {
                    value = 0;
                    best = v;
                    last = words.and_ops.positions[i];
                }
            }
            // The latest "or" meeting a 1 sets it; in the same round the later word wins.
            for (size_t i = 0; i < words.or_ops.positions.size(); ++i) {
                const int64_t v = runs.zeros_run[last_round_pos(words.or_ops.offsets[i])];
                const int32_t l = words.or_ops.positions[i];
                if (v < best || (v == best && last < l)) {
                    best = v;
                    value = 1;
                    last = l;
                }
            }
            // Word 0 of the round after the forcing round.
            const int64_t base = ((t - best) * mk + p + k) % n;
            for (size_t i = 0; i < words.xor_ops.positions.size(); ++i) {
                int64_t idx = words.xor_ops.offsets[i] + base;
                if (idx >= n) idx -= n;
                int64_t rounds = best;
                if (last < words.xor_ops.positions[i]) {
                    // The word also acts in the forcing round itself.
                    idx -= mk;
                    if (idx < 0) idx += n;
                    rounds = best + 1;
                }
                // Xor of `rounds` consecutive positions of the cycle from idx on, wrapping.
                const Where w = rc.where[idx];
                // 0 <= rounds <= t < 2^31 and len <= n: a 32-bit unsigned division suffices.
                const auto len = static_cast<uint32_t>(rc.length(w.cycle));
                const auto whole = static_cast<uint32_t>(rounds) / len;
                const uint32_t* prefix = rc.prefix_of(w.cycle);
                const uint32_t full = whole % 2 == 1 ? prefix[len] : 0;
                uint32_t e = static_cast<uint32_t>(rounds) - whole * len + static_cast<uint32_t>(w.index);
                uint32_t c = prefix[w.index];
                if (e > len) {
                    e -= len;
                    c ^= prefix[len];
                }
                value ^= ((full ^ c ^ prefix[e]) >> bit) & 1;
            }
            ans[p] |= value << bit;
        }
    }
    return ans;
}
