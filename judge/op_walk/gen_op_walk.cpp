// Generator of operation-walk tests. Options (defaults): -n 10 positions,
// -m 3 words, the step -k (drawn from 0..kmax when absent, -kmax n by
// default, kept so that m * k stays below 2^31), the rounds -t (drawn from
// 0..tmax when absent, -tmax 10), -bits 30 (values below 2^bits, up to 32;
// -ends 1 draws them from the two ends of that range only, 0..2 and
// top-2..top), -words:
//   mixed  xor, and, or uniformly      xor / and / or   one kind only
//   andor  and and or only             other            mixed plus the
//                                                       unknown word "nop"
//   lengths  mixed, and as often an unknown word of 1 to 10 letters that
//            repeats a known one ("x", "an", "orororo", "xorxorxorx"), so
//            that reading a word by its first letters or into a short
//            buffer goes wrong; word l has length l mod 10 + 1
// Few bits (-bits 1) make the forcing and/or words decide most answers.
// Linear in n + m.
#include <algorithm>
#include <climits>
#include <ostream>

#include "judge/support/gen_helpers.hpp"

namespace judge {
namespace {

// A known word's letters repeated to `length`; the known word itself when
// the length is its own.
std::string near_miss(const std::string& known, int64_t length) {
    std::string out;
    for (int64_t i = 0; i < length; ++i) out += known[static_cast<size_t>(i) % known.size()];
    return out;
}

std::string word(const std::string& kind, int64_t index) {
    static const char* const all[] = {"xor", "and", "or", "nop"};
    if (kind == "lengths") return draw(0, 1) ? all[draw(0, 2)] : near_miss(all[draw(0, 2)], index % 10 + 1);
    if (kind == "mixed") return all[draw(0, 2)];
    if (kind == "andor") return all[draw(1, 2)];
    if (kind == "other") return all[draw(0, 3)];
    return kind;
}

void generate(std::ostringstream& out) {
    const int64_t n = int_option("n", 10), m = int_option("m", 3);
    const int64_t kmax = std::min(int_option("kmax", n), int64_t{INT32_MAX} / std::max<int64_t>(m, 1));
    const int64_t fixed_k = int_option("k", -1), fixed_t = int_option("t", -1);
    const int64_t k = fixed_k >= 0 ? fixed_k : draw(0, kmax);
    const int64_t t = fixed_t >= 0 ? fixed_t : draw(0, int_option("tmax", 10));
    const int64_t bits = int_option("bits", 30);
    const std::string words = choice_option("words", {"mixed", "xor", "and", "or", "andor", "other", "lengths"});
    const bool ends = int_option("ends", 0) != 0;
    require(n >= 0 && m >= 0, "n and m must not be negative");
    require(1 <= bits && bits <= 32, "bits must be 1..32");
    out << n << " " << m << " " << k << " " << t << "\n";
    const int64_t top = bits == 32 ? int64_t{UINT32_MAX} : (int64_t{1} << bits) - 1;
    for (int64_t i = 0; i < n; ++i) {
        int64_t value = draw(0, top);
        if (ends) value = draw(0, 1) ? draw(0, 2) : top - draw(0, 2);
        out << (i ? " " : "") << value;
    }
    out << "\n";
    for (int64_t l = 0; l < m; ++l) out << (l ? " " : "") << word(words, l);
    out << "\n";
}

}  // namespace
}  // namespace judge

int main(int argc, char** argv) { return gen::runGenerator("gen_op_walk", argc, argv, judge::generate); }
