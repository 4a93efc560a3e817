// Generator of gap-window tests. Options (defaults): -n 10 points,
// positions -pmin 0 -pmax 100, weights -wmin 0 -wmax 10, the threshold -K
// (drawn from kmin..kmax when absent: -kmin 1, -kmax 4 * wmax), -shape:
//   random    positions in any order      sorted / reversed   ascending /
//                                                             descending
//   same      positions from a handful of places, so many gaps are 0
// A threshold above the total weight gives the "no run" answer; one above
// every single weight but reachable needs a real window. Linear in n, plus
// a sort for the ordered shapes.
#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "judge/support/generator_frame.hpp"

namespace judge {
namespace {

void generate(std::ostringstream& out) {
    const int64_t n = int_option("n", 10);
    const int64_t pmin = int_option("pmin", 0), pmax = int_option("pmax", 100);
    const int64_t wmin = int_option("wmin", 0), wmax = int_option("wmax", 10);
    const std::string shape = choice_option("shape", {"random", "sorted", "reversed", "same"});
    require(n >= 1, "n must be at least 1");
    const int64_t fixed = int_option("K", -1);
    const int64_t threshold =
        fixed >= 0 ? fixed : draw(int_option("kmin", 1), int_option("kmax", 4 * std::max<int64_t>(wmax, 1)));
    std::vector<int64_t> places;
    if (shape == "same")
        for (int i = 0; i < 4; ++i) places.push_back(draw(pmin, pmax));
    std::vector<int64_t> positions(static_cast<size_t>(n));
    for (auto& p : positions) p = shape == "same" ? places[static_cast<size_t>(draw(0, 3))] : draw(pmin, pmax);
    if (shape == "sorted") std::sort(positions.begin(), positions.end());
    if (shape == "reversed") std::sort(positions.begin(), positions.end(), std::greater<>());
    out << n << " " << threshold << "\n";
    for (int64_t i = 0; i < n; ++i) out << (i ? " " : "") << positions[static_cast<size_t>(i)];
    out << "\n";
    for (int64_t i = 0; i < n; ++i) out << (i ? " " : "") << draw(wmin, wmax);
    out << "\n";
}

}  // namespace
}  // namespace judge

int main(int argc, char** argv) { return judge::run_generator("gen_gap_window", argc, argv, judge::generate); }
