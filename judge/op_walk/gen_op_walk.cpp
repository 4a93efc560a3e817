// Generator of operation-walk tests. Options (defaults): -n 10 positions,
// -m 3 words, the step -k (drawn from 0..kmax when absent, -kmax n by
// default, kept so that m * k stays below 2^31), the rounds -t (drawn from
// 0..tmax when absent, -tmax 10), -bits 30 (values below 2^bits, up to 32),
// -words:
//   mixed  xor, and, or uniformly      xor / and / or   one kind only
//   andor  and and or only             other            mixed plus the
//                                                       unknown word "nop"
// Few bits (-bits 1) make the forcing and/or words decide most answers.
// Linear in n + m.
#include <algorithm>
#include <climits>
#include <ostream>

#include "judge/support/generator_frame.hpp"

namespace judge {
namespace {

std::string word(const std::string& kind) {
    static const char* const all[] = {"xor", "and", "or", "nop"};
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
    const std::string words = choice_option("words", {"mixed", "xor", "and", "or", "andor", "other"});
    require(n >= 0 && m >= 0, "n and m must not be negative");
    require(1 <= bits && bits <= 32, "bits must be 1..32");
    out << n << " " << m << " " << k << " " << t << "\n";
    const int64_t top = bits == 32 ? int64_t{UINT32_MAX} : (int64_t{1} << bits) - 1;
    for (int64_t i = 0; i < n; ++i) out << (i ? " " : "") << draw(0, top);
    out << "\n";
    for (int64_t l = 0; l < m; ++l) out << (l ? " " : "") << word(words);
    out << "\n";
}

}  // namespace
}  // namespace judge

int main(int argc, char** argv) { return judge::run_generator("gen_op_walk", argc, argv, judge::generate); }
