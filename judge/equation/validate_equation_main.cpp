// The program validate_equation; its checks are in validate_equation.cpp.
#include "judge/equation/validate_equation.hpp"

int main() { return judge::run_validate_equation(); }
