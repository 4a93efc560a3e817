// A control group the runner made for one run, reached through descriptors
// of its folders (opened outside the sandbox, so that kit_run reaches them
// inside it too): the program joins it before it starts, and the kernel
// counts its CPU time, peak memory and tasks over every process and thread
// it ever had, reaped or not.
#pragma once

#include <string>

namespace kit {

struct GroupTotals {
    double cpu = 0;            // seconds, every task the group ever held
    long long peak_kb = 0;     // the group's peak memory
    int processes = 0;         // alive now
    bool tasks_refused = false;   // a fork or a thread was refused at the task limit
};

class ControlGroup {
public:
    // "1:<cpuacct fd>,<memory fd>,<pids fd>" or "2:<fd>"; false when text is neither.
    bool parse(const char* text);
    bool active() const { return version_ != 0; }
    // Limits the kernel holds: the task limit, and memory as a backstop.
    bool set_limits(long long tasks, long long memory_bytes, std::string& why) const;
    // The calling process moves into the group (in the child, before exec).
    bool join(std::string& why) const;
    bool read(GroupTotals& totals) const;
    // SIGKILL to every process in the group until none is left in it.
    void kill_all() const;
    // The descriptors are kit_run's own: none reaches the program.
    void close_on_exec() const;

private:
    int version_ = 0;
    int cpu_ = -1, memory_ = -1, pids_ = -1;
};

}  // namespace kit
