// eqgen: writes one equation test line. Reads the options, builds a random
// correct left side, takes its value V, damages some digits with the chosen
// corruption kind and writes the damaged left side with V. Linear in the
// number count. A failure writes "eqgen: <reason>" on standard error, exit
// status 1, and nothing on standard output (the line is written last).
#include "eqgen/eqgen_run.hpp"

int main(int argc, char** argv) { return eqgen::run_eqgen(argc, argv); }
