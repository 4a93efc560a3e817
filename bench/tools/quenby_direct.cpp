// quenby_direct: the reference equation search built straight from its
// design, the yardstick for quenby_ok: formatted stream input, prefix and
// suffix products per block, an ordered map for the count rule, a standard
// hash map of value changes per block, a 30-step exponentiation for every
// inverse, the one-digit changes of each number listed afresh. Same answer
// as quenby_ok on valid input; it checks nothing.
#include <cassert>
#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Looks for at most two changed digits that make a sum of block products, taken modulo MOD, equal
// the claimed V, and prints the changed numbers with their places. main reads the blocks, with
// positions running parallel to them, and sets D and p10 before any search. across_blocks tries
// one number with up to two changed digits, then one digit in each of two blocks; in_block tries
// two numbers of the same block and leans on the first search having failed. Whichever succeeds
// prints through yes and returns true.
constexpr int64_t MOD = 1000000007;
int64_t p10[10];

// Raises x to MOD - 2, which is the inverse because MOD is prime. The exponent is below 2^30, so
// 30 steps use all its bits. For x = 0 the result is 0, not an inverse.
int64_t inverse(int64_t x) {
    int64_t r = 1, b = x, e = MOD - 2;
    for (int step = 0; step < 30; ++step) {
        if (e & 1) r = r * b % MOD;
        b = b * b % MOD;
        e /= 2;
    }
    return r;
}

std::vector<int64_t> changes_of(int64_t a) {
    std::vector<int64_t> out;
    for (int k = 8; k >= 0; --k) {
        if (k != 0 && a < p10[k]) continue;
        int64_t c = a / p10[k] % 10, base = a - c * p10[k];
        for (int64_t d = 0; d <= 9; ++d) {
            int64_t cand = base + d * p10[k];
            // No leading zero may appear, though a one-digit number may become 0. For a = 40 the
            // tens give 10 to 90 without 40, and the units give 41 to 49.
            if (d == 0 && k != 0 && a < p10[k + 1]) continue;
            if (cand > MOD - 1 || cand == a) continue;
            out.push_back(cand);
        }
    }
    return out;
}

bool check(int64_t x, int64_t y) {
    if (x > y) std::swap(x, y);
    for (int i = 1; i <= 9; ++i)
        if (x < p10[i] && p10[i] <= y) return false;
    int count = 0;
    for (int i = 0; i <= 9; ++i) count += x / p10[i] % 10 != y / p10[i] % 10;
    return count <= 2;
}

using Block = std::vector<int64_t>;

struct Products {
    std::vector<int64_t> pre, suf;
    explicit Products(const Block& a) : pre(a.size() + 1, 0), suf(a.size() + 1, 0) {
        size_t n = a.size();
        pre[0] = 1;
        for (size_t j = 0; j < n; ++j) pre[j + 1] = pre[j] * a[j] % MOD;
        suf[n] = 1;
        for (size_t j = n; j-- > 0;) suf[j] = suf[j + 1] * a[j] % MOD;
    }
    // The product of all numbers but the j-th, found without division so that it also holds in
    // blocks with zeros.
    int64_t complement(size_t j) const { return pre[j] * suf[j + 1] % MOD; }
};

std::vector<Block> blocks;
std::vector<std::vector<int32_t>> positions;
int64_t D;

void yes(const std::vector<std::pair<int64_t, int64_t>>& lines) {
    std::cout << "YES\n" << lines.size() << "\n";
    for (auto [p, v] : lines) std::cout << p << " " << v << "\n";
}

// Finds again a change that moves the block's value by delta, since across_blocks remembers only
// the block. The delta came from such a change, so the loop finds one. The index returned is
// within the block.
std::pair<int64_t, int64_t> get(const Block& a, int64_t delta) {
    Products pr(a);
    int64_t target = (pr.pre[a.size()] + delta) % MOD;
    for (size_t p = 0; p < a.size(); ++p) {
        int64_t m = pr.complement(p);
        for (int64_t cand : changes_of(a[p]))
            if (m * cand % MOD == target) return {static_cast<int64_t>(p), cand};
    }
    assert(false);
    return {0, 0};
}

bool across_blocks() {
    std::unordered_map<int64_t, int32_t> delta_block;
    std::vector<int64_t> cur;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& a = blocks[i];
        Products pr(a);
        int64_t P = pr.pre[a.size()], T = (P + D) % MOD;
        std::map<int64_t, int64_t> occurrences;
        for (size_t j = 0; j < a.size(); ++j) {
            // Equal numbers of a block have equal complements, so further copies give no new
            // result.
            if (++occurrences[a[j]] > 2) continue;
            int64_t C = pr.complement(j);
            // Another number here is zero, so changing this one leaves the product at 0.
            if (C == 0) continue;
            int64_t x = T * inverse(C) % MOD;
            if (check(a[j], x)) {
                yes({{positions[i][j], x}});
                return true;
            }
        }
        int64_t negP = (MOD - P) % MOD;
        occurrences.clear();
        cur.clear();
        for (size_t j = 0; j < a.size(); ++j) {
            if (++occurrences[a[j]] > 2) continue;
            int64_t C = pr.complement(j);
            for (int64_t cand : changes_of(a[j])) {
                // The change in this block's value when a[j] becomes cand; an earlier block must
                // supply the rest of D.
                int64_t h = (C * cand + negP) % MOD;
                int64_t rem = D - h;
                if (rem < 0) rem += MOD;
                auto found = delta_block.find(rem);
                if (found != delta_block.end()) {
                    int32_t b = found->second;
                    auto [p, v] = get(blocks[b], rem);
                    yes({{positions[b][p], v}, {positions[i][j], cand}});
                    return true;
                }
                cur.push_back(h);
            }
        }
        // Stored only once the block is finished, so the two changes found always lie in different
        // blocks.
        if (i + 1 < blocks.size())
            for (int64_t h : cur) delta_block[h] = static_cast<int32_t>(i);
    }
    return false;
}

bool in_block(size_t i) {
    const Block& a = blocks[i];
    std::vector<int32_t> zeros;
    int64_t Q0 = 1;
    for (size_t j = 0; j < a.size(); ++j) {
        if (a[j] == 0) zeros.push_back(static_cast<int32_t>(j));
        else Q0 = Q0 * a[j] % MOD;
    }
    // Two changes would leave a zero among three, and the block's value would stay 0 although D is
    // not 0.
    if (zeros.size() >= 3) return false;
    if (zeros.size() == 2) {
        for (int64_t x = 1; x <= 9; ++x)
            for (int64_t y = x; y <= 9; ++y)
                if (Q0 * x * y % MOD == D) {
                    yes({{positions[i][zeros[0]], x}, {positions[i][zeros[1]], y}});
                    return true;
                }
        return false;
    }
    if (zeros.size() == 1) {
        std::map<int64_t, int64_t> met;
        for (size_t j = 0; j < a.size(); ++j) {
            if (met.count(a[j])) continue;
            met[a[j]] = 1;
            if (a[j] == 0) continue;
            // The lone zero has to become z, so the block's new value is z * cand times the other
            // numbers, and that must be D.
            int64_t Q = Q0 * inverse(a[j]) % MOD;
            for (int64_t cand : changes_of(a[j])) {
                int64_t c = cand * Q % MOD;
                for (int64_t z = 1; z <= 9; ++z)
                    if (z * c % MOD == D) {
                        yes({{positions[i][zeros[0]], z}, {positions[i][j], cand}});
                        return true;
                    }
            }
        }
        return false;
    }
    // A lone number was already tried with two changed digits in across_blocks.
    if (a.size() == 1) return false;
    // The factor by which the block's product must grow. Two changes fit when their ratios, new
    // over old, multiply to R.
    int64_t R = (Q0 + D) * inverse(Q0) % MOD;
    std::map<int64_t, int64_t> occurrences;
    std::unordered_map<int64_t, int64_t> ratio_map;
    std::vector<std::pair<int64_t, int64_t>> lul;
    for (size_t j = 0; j < a.size(); ++j) {
        // Two copies are kept because the pair may consist of two equal numbers.
        if (++occurrences[a[j]] > 2) continue;
        int64_t ia = inverse(a[j]);
        lul.clear();
        for (int64_t cand : changes_of(a[j])) {
            // A product of 0 needs only this one change, which across_blocks would have found.
            if (cand == 0) continue;
            int64_t r1 = cand * ia % MOD;
            int64_t key = (R * inverse(cand) % MOD) * a[j] % MOD;
            auto found = ratio_map.find(key);
            if (found != ratio_map.end()) {
                int64_t p = found->second / MOD, v = found->second % MOD;
                yes({{positions[i][p], v}, {positions[i][j], cand}});
                return true;
            }
            lul.push_back({r1, cand});
        }
        // Added after all changes of j are tried, so a number is never paired with itself. Index
        // and value share one integer: j = 2 and v = 5 become 2 * MOD + 5, and division and
        // remainder split them again.
        for (auto [r, v] : lul) ratio_map[r] = static_cast<int64_t>(j) * MOD + v;
    }
    return false;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    blocks.emplace_back();
    positions.emplace_back();
    int32_t position = 1;
    int64_t x;
    std::string token;
    // Each number is read with the sign after it; "*" simply continues the block.
    while (std::cin >> x >> token) {
        blocks.back().push_back(x);
        positions.back().push_back(position++);
        if (token == "=") break;
        if (token == "+") {
            blocks.emplace_back();
            positions.emplace_back();
        }
    }
    int64_t V = 0;
    std::cin >> V;
    int64_t S = 0;
    for (const Block& b : blocks) {
        int64_t prod = 1;
        for (int64_t v : b) prod = prod * v % MOD;
        S = (S + prod) % MOD;
    }
    if (S == V) {
        std::cout << "YES\n0\n";
        return 0;
    }
    D = V - S;
    if (D < 0) D += MOD;
    p10[0] = 1;
    for (int k = 1; k < 10; ++k) p10[k] = p10[k - 1] * 10;
    if (across_blocks()) return 0;
    for (size_t i = 0; i < blocks.size(); ++i)
        if (in_block(i)) return 0;
    std::cout << "NO\n";
    return 0;
}
