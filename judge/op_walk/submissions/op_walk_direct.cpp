// Every walk applied word by word: t * m operations per start. Exact, but
// O(n * t * m), so it must time out on the tests with many rounds.
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    uint64_t n = 0, m = 0, k = 0, t = 0;
    std::cin >> n >> m >> k >> t;
    std::vector<uint64_t> values(n);
    for (auto& value : values) std::cin >> value;
    // 'x', 'a', 'o' for xor, and, or; ' ' leaves x as it is.
    std::vector<char> ops(m, ' ');
    for (auto& op : ops) {
        std::string word;
        std::cin >> word;
        if (word == "xor" || word == "and" || word == "or") op = word[0];
    }
    const uint64_t step = n == 0 ? 0 : k % n;
    for (uint64_t start = 0; start < n; ++start) {
        uint64_t x = values[start], position = start;
        for (uint64_t round = 0; round < t; ++round) {
            for (char op : ops) {
                position += step;
                if (position >= n) position -= n;
                if (op == 'x') x ^= values[position];
                if (op == 'a') x &= values[position];
                if (op == 'o') x |= values[position];
            }
        }
        std::cout << (x & ((uint64_t{1} << 30) - 1)) << ' ';
    }
    std::cout << '\n';
    return 0;
}
