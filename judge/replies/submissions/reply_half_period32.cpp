// The pair counts by a closed form in 64 bits, exact everywhere but in one
// term: R(a, b) sums ceil((b - a*v) / 2) over v = 0..b/a; writing
// a = 2h - f with h = (a + 1) / 2 and f = a mod 2 turns each term into
// ceil((b + f*v) / 2) - h*v, whose sums are closed. Wrong on purpose: h is
// computed in the 32-bit int the input came in, so a = 2^31 - 1 wraps a + 1
// to -2^31. Only a term with v >= 1 uses h, so only x or y = 2^31 - 1
// together with z = 2^31 - 2 (b = a in R(a, z + 1)) shows it.
#include <cstdint>
#include <iostream>

namespace {

// The sum of ceil(j / 2) over j = 0..s, for s >= -1: floor((s + 1)^2 / 4),
// formed as a product of halves so that it stays within 64 bits.
int64_t ceil_halves_up_to(int64_t s) { return (s + 1) / 2 * ((s + 2) / 2); }

int64_t pairs(int32_t a, int32_t b) {
    const int64_t q = b / a;
    // (a + 1) / 2 as an int: a + 1 wraps at 2^31 - 1 (spelled through
    // uint32_t so that the wrap is defined, as an int's is on the machine).
    const int32_t h = static_cast<int32_t>(static_cast<uint32_t>(a) + 1u) / 2;
    const int64_t odd_parts =
        a % 2 == 0 ? (q + 1) * ((int64_t{b} + 1) / 2) : ceil_halves_up_to(b + q) - ceil_halves_up_to(int64_t{b} - 1);
    return odd_parts - h * (q * (q + 1) / 2);
}

}  // namespace

int main() {
    int32_t x = 0, y = 0, z = 0;
    std::cin >> x >> y >> z;
    std::cout << pairs(y, z) + pairs(x, z + 1) << ' ' << pairs(x, z) + pairs(y, z + 1) << '\n';
    return 0;
}
