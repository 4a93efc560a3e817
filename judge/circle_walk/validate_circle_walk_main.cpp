// The program validate_circle_walk; its checks are in validate_circle_walk.cpp.
#include "judge/circle_walk/validate_circle_walk.hpp"

int main() { return judge::run_validate_circle_walk(); }
