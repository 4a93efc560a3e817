// Digit changes and the choice of the numbers they hit, in the exact draw
// order of each corruption kind. Kinds that cannot do their own job fall
// back to c0 before drawing anything.
#include "eqgen/corruption.hpp"

#include <algorithm>
#include <vector>

#include "equation/digit_changes.hpp"
#include "gen/exception.hpp"

namespace eqgen {

using equation::Blocks;

// Damages numbers of the blocks in place. change_number picks one value from the list of
// change_candidates, get_rnd_pos picks a number to hit, and the kinds c0 to c6 combine the two;
// callers reach them through modifiers. Since the candidates can include the old value, a kind may
// leave the blocks as they were. Positions and digits come from one random source, so reordering
// the draws changes the output for a seed.
ChangeCandidates change_candidates(int64_t x) {
    ChangeCandidates candidates;
    equation::walk_candidates(x, equation::get_number_len(x), equation::LeadingDigit::nonzero, equation::DigitSetter(x),
                              [&](int64_t v) {
                                  candidates.values[candidates.size++] = v;
                                  return false;
                              });
    return candidates;
}

void change_number(int64_t& x, gen::Random& random) {
    const ChangeCandidates candidates = change_candidates(x);
    // Checked before the draw, so a failure leaves x and the random source as they were.
    if (candidates.size == 0) throw gen::Exception("Cannot select from an empty container", "!container.empty()");
    x = candidates.values[random.next(candidates.size)];
}

std::pair<int32_t, int32_t> get_rnd_pos(const Blocks& blocks, gen::Random& random) {
    const std::size_t i = random.next(blocks.size());
    // Each block is equally likely whatever its size, so with {{1}, {2, 3, 4}} the 1 is hit half
    // the time and each other number one time in six.
    const std::size_t j = random.next(blocks[i].size());
    return {static_cast<int32_t>(i), static_cast<int32_t>(j)};
}

namespace {

void change_at(Blocks& blocks, std::pair<int32_t, int32_t> position, gen::Random& random) {
    change_number(blocks[position.first][position.second], random);
}

// Two different indices below count, as drawn: a, then b until b != a.
std::pair<int, int> distinct_pair(int count, gen::Random& random) {
    // count must be at least 2, since with 1 the loop below would never end: c1 lists just blocks
    // of two or more numbers, and c2 sends a single block to c0.
    const int a = random.next(count);
    int b = random.next(count);
    while (b == a) b = random.next(count);
    return {std::min(a, b), std::max(a, b)};
}

}  // namespace

void c0(Blocks& blocks, gen::Random& random, int32_t) {
    const auto first = get_rnd_pos(blocks, random);
    // Both positions are drawn before either change; when they coincide, the second change starts
    // from the result of the first.
    const auto second = get_rnd_pos(blocks, random);
    change_at(blocks, first, random);
    change_at(blocks, second, random);
}

void c1(Blocks& blocks, gen::Random& random, int32_t n) {
    std::vector<int32_t> eligible;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].size() >= 2) eligible.push_back(static_cast<int32_t>(i));
    }
    if (eligible.empty()) return c0(blocks, random, n);
    const int32_t i = eligible[random.next(eligible.size())];
    const auto [a, b] = distinct_pair(static_cast<int>(blocks[i].size()), random);
    change_at(blocks, {i, a}, random);
    change_at(blocks, {i, b}, random);
}

void c2(Blocks& blocks, gen::Random& random, int32_t n) {
    if (blocks.size() == 1) return c0(blocks, random, n);
    const auto [p, q] = distinct_pair(static_cast<int>(blocks.size()), random);
    const auto jp = static_cast<int32_t>(random.next(blocks[p].size()));
    const auto jq = static_cast<int32_t>(random.next(blocks[q].size()));
    change_at(blocks, {p, jp}, random);
    change_at(blocks, {q, jq}, random);
}

void c3(Blocks& blocks, gen::Random& random, int32_t n) {
    // The chosen position is the k-th number >= 10 in reading order; count
    // them instead of listing them, the draw is the same.
    std::size_t count = 0;
    for (const auto& block : blocks) count += std::count_if(block.begin(), block.end(), [](int64_t v) { return v >= 10; });
    if (count == 0) return c0(blocks, random, n);
    std::size_t k = random.next(count);
    for (auto& block : blocks) {
        for (int64_t& v : block) {
            // k falls only at numbers >= 10, as && skips the rest otherwise: with k = 1 in 5, 12,
            // 3, 40 the 12 takes k to 0 and 40 is chosen.
            if (v >= 10 && k-- == 0) {
                change_number(v, random);
                change_number(v, random);
                return;
            }
        }
    }
}

void c4(Blocks& blocks, gen::Random& random, int32_t) { change_at(blocks, get_rnd_pos(blocks, random), random); }

void c5(Blocks& blocks, gen::Random& random, int32_t n) {
    for (int t = 0; t < 3; ++t) c4(blocks, random, n);
}

void c6(Blocks& blocks, gen::Random& random, int32_t n) {
    // The max keeps the range from being empty when n is below 3.
    const int k = random.next(3, std::max(n, 20));
    for (int t = 0; t < k; ++t) c4(blocks, random, n);
}

const std::array<Modifier, 7> modifiers = {c0, c1, c2, c3, c4, c5, c6};

}  // namespace eqgen
