// The program validate_op_walk; its checks are in validate_op_walk.cpp.
#include "judge/op_walk/validate_op_walk.hpp"

int main() { return judge::run_validate_op_walk(); }
