// Checker of the equation problem: check_equation <input> <answer> <output>.
// Exit status 0 accepted, 1 wrong answer, 2 presentation error, 3 checker
// failure; the reason on standard error. Linear in the test's size.
#include "judge/equation/equation_check.hpp"

int main(int argc, char** argv) { return judge::run_checker("check_equation", argc, argv, judge::check_equation); }
