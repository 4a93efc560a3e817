// op_walk_direct: a plain build of the cycle method of op_walk, kept as a
// yardstick for its speed: per bit the two run arrays, per bit and start
// every word's position and the xor words' rounds computed afresh with
// remainders. Reads an operation-walk test (t below 2^30, so that the run
// sentinel fits 32 bits) and writes what op_walk writes.
// O(n + 30*n*(m + 1)) time, O(n + m) memory.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

// Computes each position's final value bit by bit after t rounds of m words, where word l of round
// r combines it with a[(p + k * (r * m + l + 1)) % n]. One round moves the index by m * k, so the
// indices are split into cycles of that step, with prefix xors along each. For every bit and start
// the run arrays give the last word that forces the bit, an "and" with 0 or an "or" with 1, and
// only the xor words after it are then added from the prefixes.
int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int n, m, k, t;
    std::cin >> n >> m >> k >> t;
    assert(n >= 0 && m >= 0 && k >= 0 && t >= 0 && t < (1 << 30));
    std::vector<uint32_t> a(n);
    for (auto& v : a) std::cin >> v;
    std::vector<int> xor_ops, and_ops, or_ops;
    for (int l = 0; l < m; ++l) {
        std::string w;
        std::cin >> w;
        if (w == "xor") xor_ops.push_back(l);
        if (w == "and") and_ops.push_back(l);
        if (w == "or") or_ops.push_back(l);
    }

    std::vector<std::pair<int, int>> where(n, {-1, -1});
    std::vector<std::vector<int>> cycles;
    std::vector<std::vector<uint32_t>> prefix;
    for (int i = 0; i < n; ++i) {
        if (where[i].first != -1) continue;
        const int c = static_cast<int>(cycles.size());
        cycles.emplace_back();
        prefix.push_back({0});
        int d = i;
        // Adding m * k modulo n is a permutation of the indices, so the walk closes at i and
        // cannot run into an older cycle.
        while (where[d].first == -1) {
            where[d] = {c, static_cast<int>(cycles[c].size())};
            cycles[c].push_back(d);
            prefix[c].push_back(prefix[c].back() ^ a[d]);
            d += m * k;
            if (d >= n) d %= n;
        }
    }

    std::vector<int> ones_run(n), zeros_run(n);
    std::vector<uint32_t> ans(n, 0);
    for (int b = 0; b < 30; ++b) {
        // A cycle without the bit that ends a run keeps a length above t, so it never looks like a
        // forcing word.
        std::fill(ones_run.begin(), ones_run.end(), std::max(t, n) + 1);
        std::fill(zeros_run.begin(), zeros_run.end(), std::max(t, n) + 1);
        for (const auto& cycle : cycles) {
            const int len = static_cast<int>(cycle.size());
            // The second lap corrects runs that cross the cycle's start. Bits 1, 0, 1 give
            // ones_run 2, 0, 1, where the 2 is known only after the first lap.
            for (int j = 0; j < 2 * len; ++j) {
                const int i = j < len ? j : j - len;
                const int q = i >= 1 ? i - 1 : len - 1;
                const int x = cycle[i], y = cycle[q];
                if ((a[x] >> b) & 1) {
                    ones_run[x] = ones_run[y] + 1;
                    zeros_run[x] = 0;
                } else {
                    ones_run[x] = 0;
                    zeros_run[x] = zeros_run[y] + 1;
                }
            }
        }
        for (int p = 0; p < n; ++p) {
            int64_t lo = ((int64_t{t} - 1) * m * k + p + k) % n;
            if (lo < 0) lo += n;
            uint32_t bit = (a[p] >> b) & 1;
            // best counts rounds back from the final one and last is the word's place in its
            // round. The start values mean nothing forced the bit, so it keeps a[p]'s bit and all
            // t rounds count.
            int best = t - 1, last = -1;
            for (int l : and_ops) {
                const int v = ones_run[(k * l + lo) % n];
                if (v <= best) bit = 0, best = v, last = l;
            }
            for (int l : or_ops) {
                const int v = zeros_run[(k * l + lo) % n];
                if (v < best) {
                    best = v, bit = 1, last = l;
                } else if (v == best && last < l) {
                    // In the same round the later word wins.
                    last = l, bit = 1;
                }
            }
            const int64_t base = ((int64_t{t} - best) * m * k + p + k) % n;
            for (int l : xor_ops) {
                int64_t idx = (k * l + base) % n;
                int rounds = best;
                // Words after the forcing one also act in its own round, so they start a round
                // earlier and run once more.
                if (last < l) {
                    idx = (idx - int64_t{m} * k) % n;
                    if (idx < 0) idx += n;
                    rounds = best + 1;
                }
                const auto [c, w] = where[idx];
                const auto len = static_cast<uint32_t>(cycles[c].size());
                const std::vector<uint32_t>& pre = prefix[c];
                // Full laps matter only when their number is odd. With len 3, w 2 and 5 rounds,
                // one lap gives pre[3], and the two rounds left wrap to e = 1, covering entries 2
                // and 0.
                const uint32_t full = (static_cast<uint32_t>(rounds) / len) % 2 == 1 ? pre[len] : 0;
                uint32_t e = static_cast<uint32_t>(rounds) % len + w;
                uint32_t cx = pre[w];
                if (e > len) {
                    e -= len;
                    cx ^= pre[len];
                }
                bit ^= ((full ^ cx ^ pre[e]) >> b) & 1;
            }
            ans[p] |= bit << b;
        }
    }
    for (uint32_t v : ans) std::cout << v << ' ';
    std::cout << '\n';
}
