// Generator of gap-window tests. Options (defaults): -n 10 points,
// positions -pmin 0 -pmax 100, weights -wmin 0 -wmax 10, the threshold -K
// (drawn from kmin..kmax when absent: -kmin 1, -kmax 4 * wmax; -ktotal D
// sets it to the total weight plus D, so that D = 0 needs every point and
// D = 1 leaves no run), -shape:
//   random    positions in any order      sorted / reversed   ascending /
//                                                             descending
//   same      positions from a handful of places, so many gaps are 0
// A threshold above the total weight gives the "no run" answer; one above
// every single weight but reachable needs a real window. Linear in n, plus
// a sort for the ordered shapes.
#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <vector>

#include "judge/support/gen_helpers.hpp"

namespace judge {
namespace {

void generate(std::ostringstream& out) {
    const int64_t n = int_option("n", 10);
    const int64_t pmin = int_option("pmin", 0), pmax = int_option("pmax", 100);
    const int64_t wmin = int_option("wmin", 0), wmax = int_option("wmax", 10);
    const std::string shape = choice_option("shape", {"random", "sorted", "reversed", "same"});
    require(n >= 1, "n must be at least 1");
    const int64_t fixed = int_option("K", -1);
    constexpr int64_t absent = INT64_MIN;
    const int64_t above_total = int_option("ktotal", absent);
    const bool from_total = above_total != absent;
    const int64_t threshold = fixed >= 0 || from_total
                                  ? fixed
                                  : draw(int_option("kmin", 1), int_option("kmax", 4 * std::max<int64_t>(wmax, 1)));
    std::vector<int64_t> places;
    if (shape == "same")
        for (int i = 0; i < 4; ++i) places.push_back(draw(pmin, pmax));
    std::vector<int64_t> positions(static_cast<size_t>(n));
    for (auto& p : positions) p = shape == "same" ? places[static_cast<size_t>(draw(0, 3))] : draw(pmin, pmax);
    if (shape == "sorted") std::sort(positions.begin(), positions.end());
    if (shape == "reversed") std::sort(positions.begin(), positions.end(), std::greater<>());
    std::vector<int64_t> weights(static_cast<size_t>(n));
    for (auto& w : weights) w = draw(wmin, wmax);
    int64_t total = 0;
    if (from_total) {
        require(wmin >= 0 && wmax <= INT64_MAX / 2 / n && above_total >= -(INT64_MAX / 2) && above_total <= INT64_MAX / 2,
                "-ktotal needs weights whose total, and a D, that fit 62 bits");
        for (int64_t w : weights) total += w;
    }
    out << n << " " << (from_total ? total + above_total : threshold) << "\n";
    for (int64_t i = 0; i < n; ++i) out << (i ? " " : "") << positions[static_cast<size_t>(i)];
    out << "\n";
    for (int64_t i = 0; i < n; ++i) out << (i ? " " : "") << weights[static_cast<size_t>(i)];
    out << "\n";
}

}  // namespace
}  // namespace judge

int main(int argc, char** argv) { return gen::runGenerator("gen_gap_window", argc, argv, judge::generate); }
