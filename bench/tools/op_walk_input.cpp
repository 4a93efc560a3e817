// op_walk_input <n> <m> <seed> [k]: an operation-walk test with random
// values below 2^31, random words "xor"/"and"/"or", t up to 10^9 and k
// random in 0..n unless given. Valid input for op_walk, op_walk_sync and
// (for n <= 200050, k <= n) op_walk_lift. Linear in n + m.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::cerr << "usage: op_walk_input <n> <m> <seed> [k]\n";
        return 2;
    }
    const int64_t n = std::stoll(argv[1]), m = std::stoll(argv[2]);
    std::mt19937_64 rng(std::stoull(argv[3]));
    auto uniform = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
    const int64_t k = argc == 5 ? std::stoll(argv[4]) : uniform(0, n);
    const int64_t t = uniform(0, 1000000000);
    std::ios::sync_with_stdio(false);
    std::cout << n << ' ' << m << ' ' << k << ' ' << t << '\n';
    for (int64_t i = 0; i < n; ++i) std::cout << uniform(0, INT32_MAX) << (i + 1 < n ? ' ' : '\n');
    static const char* const words[] = {"xor", "and", "or"};
    for (int64_t l = 0; l < m; ++l) std::cout << words[uniform(0, 2)] << (l + 1 < m ? ' ' : '\n');
    return 0;
}
