// Runs a built program of the set as the contest system does: arguments on
// the command line, a test on standard input; collects both output streams
// and the exit status. POSIX process control, no shell in between.
#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    std::string out;
    std::string err;
    int status = -1;     // exit status when the program exited normally
    int signal = 0;      // the signal that ended it, 0 when it exited
    bool exited() const { return signal == 0; }
};

ProgramResult run_program(const std::string& path, const std::vector<std::string>& args,
                          const std::string& input);

// build/bin/<name>: where the CMake project puts every program.
std::string program_path(const std::string& name);
// <dir>/<name>, for programs kept in a folder of their own.
std::string program_path(const std::string& dir, const std::string& name);
