// A contestant's solution of the equation repair that keeps every new value
// below 1000000006 instead of at most 1000000006: it never makes a number
// the largest value allowed, so it misses a repair that needs it (and
// answers NO, or a repair found later, where that repair is the only one).
// Otherwise the reference's design written plainly: one number changed in
// up to two digits through the inverse of its complement, one digit in each
// of two blocks through a hash map of the value changes of earlier blocks,
// two digits of one block through a map of factors. Slow on long searches.
#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace std;
using ll = long long;

const ll P = 1000000007;
const ll LARGEST_NEW = P - 2;  // the mistake: the statement allows P - 1

ll power(ll b, ll e) {
    ll r = 1;
    for (b %= P; e > 0; e >>= 1, b = b * b % P)
        if (e & 1) r = r * b % P;
    return r;
}
ll inv(ll x) { return power(x, P - 2); }

int digits(ll x) { return x < 10 ? 1 : 1 + digits(x / 10); }

// The numbers that differ from x in exactly one digit, same digit count.
vector<ll> one_digit(ll x) {
    vector<ll> out;
    ll p = 1;
    for (int k = 0; k < digits(x); ++k, p *= 10) {
        ll d = x / p % 10;
        for (ll e = 0; e <= 9; ++e) {
            if (e == d || (e == 0 && k == digits(x) - 1 && k > 0)) continue;
            ll y = x + (e - d) * p;
            if (y <= LARGEST_NEW) out.push_back(y);
        }
    }
    return out;
}

bool close(ll x, ll y) {  // same digit count, at most two digits differ
    if (y > LARGEST_NEW || digits(x) != digits(y)) return false;
    int diff = 0;
    for (; x > 0 || y > 0; x /= 10, y /= 10) diff += x % 10 != y % 10;
    return diff <= 2;
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(nullptr);
    vector<vector<ll>> a(1);
    vector<vector<int>> pos(1);
    ll x, V;
    string op;
    int counter = 0;
    while (cin >> x >> op) {
        a.back().push_back(x);
        pos.back().push_back(++counter);
        if (op == "=") break;
        if (op == "+") a.emplace_back(), pos.emplace_back();
    }
    cin >> V;
    size_t B = a.size();
    vector<ll> value(B, 1);
    ll S = 0;
    for (size_t i = 0; i < B; ++i) {
        for (ll v : a[i]) value[i] = value[i] * v % P;
        S = (S + value[i]) % P;
    }
    if (S == V) {
        cout << "YES\n0\n";
        return 0;
    }
    ll D = ((V - S) % P + P) % P;
    auto others = [&](size_t i) {  // product of all numbers of block i but j
        size_t n = a[i].size();
        vector<ll> pre(n + 1, 1), suf(n + 1, 1), res(n);
        for (size_t j = 0; j < n; ++j) pre[j + 1] = pre[j] * a[i][j] % P;
        for (size_t j = n; j-- > 0;) suf[j] = suf[j + 1] * a[i][j] % P;
        for (size_t j = 0; j < n; ++j) res[j] = pre[j] * suf[j + 1] % P;
        return res;
    };
    // One number, then one digit here and one in an earlier block.
    unordered_map<ll, pair<int, ll>> earlier;  // value change -> (position, new value)
    for (size_t i = 0; i < B; ++i) {
        vector<ll> c = others(i);
        map<ll, int> seen;
        vector<pair<ll, pair<int, ll>>> mine;
        for (size_t j = 0; j < a[i].size(); ++j) {
            if (++seen[a[i][j]] > 2) continue;
            if (c[j] != 0) {
                ll y = (value[i] + D) % P * inv(c[j]) % P;
                if (close(a[i][j], y)) {
                    cout << "YES\n1\n" << pos[i][j] << " " << y << "\n";
                    return 0;
                }
            }
            for (ll y : one_digit(a[i][j])) {
                ll change = ((c[j] * y - value[i]) % P + P) % P;
                auto it = earlier.find((D - change + P) % P);
                if (it != earlier.end()) {
                    cout << "YES\n2\n" << it->second.first << " " << it->second.second << "\n"
                         << pos[i][j] << " " << y << "\n";
                    return 0;
                }
                mine.push_back({change, {pos[i][j], y}});
            }
        }
        for (auto& m : mine) earlier[m.first] = m.second;
    }
    // Two numbers of one block.
    for (size_t i = 0; i < B; ++i) {
        vector<int> zeros;
        ll rest = 1;
        for (size_t j = 0; j < a[i].size(); ++j)
            if (a[i][j] == 0) zeros.push_back(static_cast<int>(j));
            else rest = rest * a[i][j] % P;
        if (zeros.size() >= 3) continue;
        if (zeros.size() == 2) {
            for (ll u = 1; u <= 9; ++u)
                for (ll w = u; w <= 9; ++w)
                    if (rest * u * w % P == D) {
                        cout << "YES\n2\n" << pos[i][zeros[0]] << " " << u << "\n" << pos[i][zeros[1]] << " " << w << "\n";
                        return 0;
                    }
            continue;
        }
        if (zeros.size() == 1) {
            map<ll, bool> done;
            for (size_t j = 0; j < a[i].size(); ++j) {
                if (a[i][j] == 0 || done[a[i][j]]) continue;
                done[a[i][j]] = true;
                ll q = rest * inv(a[i][j]) % P;
                for (ll y : one_digit(a[i][j]))
                    for (ll z = 1; z <= 9; ++z)
                        if (z * (y * q % P) % P == D) {
                            cout << "YES\n2\n" << pos[i][zeros[0]] << " " << z << "\n" << pos[i][j] << " " << y << "\n";
                            return 0;
                        }
            }
            continue;
        }
        ll need = (rest + D) % P * inv(rest) % P;  // the factor the block must take
        map<ll, int> seen;
        unordered_map<ll, pair<int, ll>> factors;
        for (size_t j = 0; j < a[i].size(); ++j) {
            if (++seen[a[i][j]] > 2) continue;
            ll ia = inv(a[i][j]);
            vector<pair<ll, ll>> mine;
            for (ll y : one_digit(a[i][j])) {
                if (y == 0) continue;
                ll f = y * ia % P;
                auto it = factors.find(need * inv(f) % P);
                if (it != factors.end()) {
                    cout << "YES\n2\n" << it->second.first << " " << it->second.second << "\n" << pos[i][j] << " " << y << "\n";
                    return 0;
                }
                mine.push_back({f, y});
            }
            for (auto& m : mine) factors[m.first] = {pos[i][j], m.second};
        }
    }
    cout << "NO\n";
    return 0;
}
