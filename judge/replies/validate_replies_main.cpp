// The program validate_replies; its checks are in validate_replies.cpp.
#include "judge/replies/validate_replies.hpp"

int main() { return judge::run_validate_replies(); }
