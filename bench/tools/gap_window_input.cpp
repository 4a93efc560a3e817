// gap_window_input <n> <K> <seed>: a gap-window test of n points with
// random positions 0..10^9 and weights 1..10^9, threshold K.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: gap_window_input <n> <K> <seed>\n");
        return 2;
    }
    long n = std::atol(argv[1]);
    long long k = std::atoll(argv[2]);
    std::mt19937 rng(static_cast<uint32_t>(std::atol(argv[3])));
    std::uniform_int_distribution<int32_t> position(0, 1000000000);
    std::uniform_int_distribution<int32_t> weight(1, 1000000000);
    std::printf("%ld %lld\n", n, k);
    for (long i = 0; i < n; ++i) std::printf("%d ", position(rng));
    std::printf("\n");
    for (long i = 0; i < n; ++i) std::printf("%d ", weight(rng));
    std::printf("\n");
    return 0;
}
