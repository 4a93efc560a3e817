// Checker of the problems with one answer per test (circle walk, operation
// walk, gap window, replies): check_tokens <input> <answer> <output>. Exit
// status 0 accepted, 1 wrong answer, 3 checker failure; the reason on
// standard error. Linear in the sizes of the answer and the output.
#include "judge/checker/token_compare.hpp"

int main(int argc, char** argv) { return judge::run_checker("check_tokens", argc, argv, judge::compare_tokens); }
