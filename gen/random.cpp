// The start-up sequence of Random, its self-test, the real-valued draws and
// pattern draws, and the process-wide source rnd.
#include "gen/random.hpp"

#include <random>

#include "gen/exception.hpp"
#include "gen/pattern.hpp"

namespace gen {

namespace detail {

// Throws the one-argument form, whose text is "Assertion `condition' failed."; being defined here,
// it lets the inline draws in the header fail without including exception.hpp.
void fail(const char* condition) { throw Exception(condition); }

}  // namespace detail

void assertRandomEngineConsistency() {
    Mt19937 engine(1234);
    const char* message = "Random engine does not conform to the MT19937 definition";
    if (engine() != 822569775u) throw Exception(message, "engine() == 822569775");
    if (engine() != 2137449171u) throw Exception(message, "engine() == 2137449171");
    if (engine() != 2671936806u) throw Exception(message, "engine() == 2671936806");
}

Random::Random() : engine_(5489) {
    assertRandomEngineConsistency();
    std::random_device device;
    std::vector<uint32_t> words(4);
    for (uint32_t& word : words) word = device();
    seed(words);
}

double Random::next(double x) {
    // Written as a negated >= because every comparison with NaN is false: a plain x < 0 would let
    // NaN through.
    if (!(x >= 0)) detail::fail("n >= 0");
    return engine_() / 4294967295.0 * x;
}

double Random::next(double l, double r) {
    // A NaN bound passes this comparison, but r - l is then NaN too and next(double) rejects it
    // with "n >= 0".
    if (l > r) detail::fail("l <= r");
    return l + next(r - l);
}

std::string Random::next(const std::string& pattern) {
    return Pattern(pattern).next([this](int n) { return next(n); });
}

Random rnd;

}  // namespace gen
