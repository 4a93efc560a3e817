/*
 * Computes inverses as the power x^(MOD-2), which relies on MOD being prime. batch_inverse spends
 * one such power on a whole span, while inverses_below needs none and builds each entry from a
 * smaller one.
 */
#include "equation/modular.hpp"

namespace equation {

int64_t inverse(int64_t x) {
    int64_t r = 1, b = x, e = MOD - 2;
    for (int step = 0; step < 30; ++step) {
        if (e & 1) r = r * b % MOD;
        b = b * b % MOD;
        e /= 2;
    }
    return r;
}

int64_t fast_pow(int64_t a, int64_t e) {
    if (e == 0) return 1;
    if (e % 2 == 1) return fast_pow(a, e - 1) * a % MOD;
    int64_t h = fast_pow(a, e / 2);
    return h * h % MOD;
}

void batch_inverse(std::span<const int64_t> values, std::span<int64_t> out) {
    // out[i] first holds the product of the non-zero values before i.
    int64_t running = 1;
    for (size_t i = 0; i < values.size(); ++i) {
        out[i] = running;
        if (values[i] != 0) running = running * values[i] % MOD;
    }
    int64_t inv = inverse(running);  // inverse of the product of all of them
    // Going down, inv is the inverse of the product of the non-zero values up to i, so the stored
    // prefix cancels all but values[i]: for {2, 0, 5}, out[2] = 2 * 1/10 = 1/5.
    for (size_t i = values.size(); i-- > 0;) {
        if (values[i] == 0) {
            out[i] = 0;
            continue;
        }
        out[i] = out[i] * inv % MOD;
        inv = inv * values[i] % MOD;
    }
}

std::vector<uint32_t> inverses_below(size_t count) {
    std::vector<uint32_t> out(count, 0);
    if (count > 1) out[1] = 1;
    // MOD % x is below x, so its entry is already filled.
    for (size_t x = 2; x < count; ++x)
        out[x] = static_cast<uint32_t>((MOD - (MOD / static_cast<int64_t>(x)) * out[MOD % x] % MOD) % MOD);
    return out;
}

}  // namespace equation
