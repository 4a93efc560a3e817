// circle_walk_input <n> <seed>: a circle-walk test of n positions with
// random counts 1..10^9 and random 32-bit values, on standard output.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: circle_walk_input <n> <seed>\n");
        return 2;
    }
    long n = std::atol(argv[1]);
    std::mt19937 rng(static_cast<uint32_t>(std::atol(argv[2])));
    std::uniform_int_distribution<int32_t> count(1, 1000000000);
    std::uniform_int_distribution<int32_t> value(INT32_MIN, INT32_MAX);
    std::printf("%ld\n", n);
    for (long i = 0; i < n; ++i) {
        int32_t a = count(rng);
        std::printf("%d %d\n", a, value(rng));
    }
    return 0;
}
