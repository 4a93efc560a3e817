#include "solvers/equation/tests/plain_reference_search.hpp"

#include <map>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "equation/digit_changes.hpp"
#include "equation/modular.hpp"

namespace eqsolve::testing {

namespace {

std::vector<int64_t> changes_of(int64_t a) {
    int64_t buffer[MAX_ONE_DIGIT_CHANGES];
    int count = one_digit_changes(a, buffer);
    return std::vector<int64_t>(buffer, buffer + count);
}

bool same_shape(int64_t x, int64_t y) {
    if (x > y) std::swap(x, y);
    for (int i = 1; i <= 9; ++i)
        if (x < POW10[i] && POW10[i] <= y) return false;
    int count = 0;
    for (int i = 0; i <= 9; ++i) count += x / POW10[i] % 10 != y / POW10[i] % 10;
    return count <= 2;
}

struct Search {
    const Blocks& blocks;
    std::vector<std::vector<int64_t>> positions;
    int64_t D = 0;
    std::ostringstream out;

    int64_t complement(const Block& a, size_t j) {
        int64_t m = 1;
        for (size_t k = 0; k < a.size(); ++k)
            if (k != j) m = m * a[k] % MOD;
        return m;
    }
    int64_t product(const Block& a) {
        int64_t p = 1;
        for (int64_t x : a) p = p * x % MOD;
        return p;
    }
    void yes(std::vector<std::pair<int64_t, int64_t>> lines) {
        out << "YES\n" << lines.size() << "\n";
        for (auto [p, v] : lines) out << p << " " << v << "\n";
    }

    std::string run(int64_t V) {
        int64_t position = 1;
        for (const auto& block : blocks) {
            positions.emplace_back();
            for (size_t j = 0; j < block.size(); ++j) positions.back().push_back(position++);
        }
        int64_t S = eval(blocks);
        if (S == V) {
            yes({});
            return out.str();
        }
        D = V - S;
        if (D < 0) D += MOD;
        std::unordered_map<int64_t, int> delta_block;
        for (size_t i = 0; i < blocks.size(); ++i) {
            const Block& a = blocks[i];
            int64_t P = product(a), T = (P + D) % MOD;
            std::map<int64_t, int64_t> occurrences;
            for (size_t j = 0; j < a.size(); ++j) {
                if (++occurrences[a[j]] > 2) continue;
                int64_t C = complement(a, j);
                if (C == 0) continue;
                int64_t x = T * inverse(C) % MOD;
                if (same_shape(a[j], x)) {
                    yes({{positions[i][j], x}});
                    return out.str();
                }
            }
            std::vector<int64_t> cur;
            occurrences.clear();
            int64_t negP = (MOD - P) % MOD;
            for (size_t j = 0; j < a.size(); ++j) {
                if (++occurrences[a[j]] > 2) continue;
                int64_t C = complement(a, j);
                for (int64_t cand : changes_of(a[j])) {
                    int64_t h = (C * cand + negP) % MOD;
                    int64_t rem = D - h;
                    if (rem < 0) rem += MOD;
                    auto found = delta_block.find(rem);
                    if (found != delta_block.end()) {
                        int b = found->second;
                        const Block& e = blocks[b];
                        int64_t target = (product(e) + rem) % MOD;
                        for (size_t p = 0; p < e.size(); ++p)
                            for (int64_t c2 : changes_of(e[p]))
                                if (complement(e, p) * c2 % MOD == target) {
                                    yes({{positions[b][p], c2}, {positions[i][j], cand}});
                                    return out.str();
                                }
                        return "get found nothing";
                    }
                    cur.push_back(h);
                }
            }
            if (i + 1 < blocks.size())
                for (int64_t h : cur) delta_block[h] = static_cast<int>(i);
        }
        for (size_t i = 0; i < blocks.size(); ++i) {
            const Block& a = blocks[i];
            std::vector<size_t> zeros;
            int64_t Q0 = 1;
            for (size_t j = 0; j < a.size(); ++j) {
                if (a[j] == 0) zeros.push_back(j);
                else Q0 = Q0 * a[j] % MOD;
            }
            if (zeros.size() >= 3) continue;
            if (zeros.size() == 2) {
                for (int64_t x = 1; x <= 9; ++x)
                    for (int64_t y = x; y <= 9; ++y)
                        if (Q0 * x * y % MOD == D) {
                            yes({{positions[i][zeros[0]], x}, {positions[i][zeros[1]], y}});
                            return out.str();
                        }
                continue;
            }
            if (zeros.size() == 1) {
                std::map<int64_t, int> met;
                for (size_t j = 0; j < a.size(); ++j) {
                    if (met.count(a[j])) continue;
                    met[a[j]] = 1;
                    if (a[j] == 0) continue;
                    int64_t Q = Q0 * inverse(a[j]) % MOD;
                    for (int64_t cand : changes_of(a[j])) {
                        int64_t c = cand * Q % MOD;
                        for (int64_t z = 1; z <= 9; ++z)
                            if (z * c % MOD == D) {
                                yes({{positions[i][zeros[0]], z}, {positions[i][j], cand}});
                                return out.str();
                            }
                    }
                }
                continue;
            }
            if (a.size() == 1) continue;
            int64_t R = (Q0 + D) * inverse(Q0) % MOD;
            std::map<int64_t, int64_t> occurrences;
            std::unordered_map<int64_t, int64_t> ratio_map;
            for (size_t j = 0; j < a.size(); ++j) {
                if (++occurrences[a[j]] > 2) continue;
                int64_t ia = inverse(a[j]);
                std::vector<std::pair<int64_t, int64_t>> lul;
                for (int64_t cand : changes_of(a[j])) {
                    if (cand == 0) continue;
                    int64_t r1 = cand * ia % MOD;
                    int64_t key = (R * inverse(cand) % MOD) * a[j] % MOD;
                    auto found = ratio_map.find(key);
                    if (found != ratio_map.end()) {
                        int64_t p = found->second / MOD, v = found->second % MOD;
                        yes({{positions[i][p], v}, {positions[i][j], cand}});
                        return out.str();
                    }
                    lul.push_back({r1, cand});
                }
                for (auto [r, v] : lul) ratio_map[r] = static_cast<int64_t>(j) * MOD + v;
            }
        }
        out << "NO\n";
        return out.str();
    }
};

}  // namespace

std::string plain_reference_answer(const Blocks& blocks, int64_t value) {
    Search search{blocks, {}, 0, {}};
    return search.run(value);
}

}  // namespace eqsolve::testing
