// The program validate_gap_window; its checks are in validate_gap_window.cpp.
#include "judge/gap_window/validate_gap_window.hpp"

int main() { return judge::run_validate_gap_window(); }
