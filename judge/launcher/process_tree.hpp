// The processes below one process, read from /proc: their number, their CPU
// time (their own and that of the children they reaped) and their resident
// memory, and a way to end them all. kit_run is the children's subreaper
// (or the init of their PID namespace), so a process that leaves its parent
// stays below it and is still found.
#pragma once

#include <sys/types.h>

#include <functional>
#include <vector>

namespace kit {

struct TreeSample {
    int processes = 0;      // live or not yet reaped
    double cpu = 0;         // seconds, own plus reaped children's, of every process found
    long long rss_kb = 0;   // resident memory of the processes together (proportional when several)
};

// Every process whose chain of parents leads to root (root itself excluded).
std::vector<pid_t> descendants(pid_t root);

TreeSample sample_tree(pid_t root);

// SIGKILL to every process below root until none is left, reaping each;
// calls on_reaped(pid, status) for every process reaped here.
void end_tree(pid_t root, const std::function<void(pid_t, int)>& on_reaped);

}  // namespace kit
