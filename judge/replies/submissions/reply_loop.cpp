// The pair counts by a loop over p: for each p with a * p < b there are
// (b - a * p + 1) / 2 odd m. Exact in 64 bits, but O(z / min(x, y)), so it
// must time out when x or y is small and z large.
#include <cstdint>
#include <iostream>

namespace {

uint64_t count(uint64_t a, uint64_t b) {
    uint64_t pairs = 0;
    for (uint64_t rest = b; rest >= 1; rest = rest > a ? rest - a : 0) pairs += (rest + 1) / 2;
    return pairs;
}

}  // namespace

int main() {
    uint64_t x = 0, y = 0, z = 0;
    std::cin >> x >> y >> z;
    std::cout << count(y, z) + count(x, z + 1) << ' ' << count(x, z) + count(y, z + 1) << '\n';
    return 0;
}
