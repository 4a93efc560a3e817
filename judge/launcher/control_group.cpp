/*
 * Sets limits on, joins, measures and empties a control group by reading and writing small files
 * through descriptors of its folders. A successful parse fills the three descriptors and the
 * version, which decides the file names and units used later. Limits belong before the join, and
 * the join before exec, so that the program starts inside a bounded group. Totals can be read
 * while it runs and again after the kill.
 */
#include "judge/launcher/control_group.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace kit {
namespace {

// The whole of a small file of the group; false when it cannot be read.
bool read_file(int folder, const char* name, std::string& text) {
    int fd = openat(folder, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    text.clear();
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(got));
    close(fd);
    // Zero is the end of the file; a negative count is a read error, so text may then hold only a
    // part.
    return got == 0;
}

bool write_file(int folder, const char* name, const std::string& text, std::string& why) {
    int fd = openat(folder, name, O_WRONLY | O_CLOEXEC);
    // The value goes out in a single write, and a short count is a failure.
    bool done = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (!done) why = std::string("cannot write ") + text + " to the control group's " + name + ": " + std::strerror(errno);
    if (fd >= 0) close(fd);
    return done;
}

// The number after "<key> " in a file of "key value" lines; -1 when missing.
long long field(const std::string& text, const char* key) {
    size_t length = std::strlen(key);
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        // The space after the key keeps a longer key with the same beginning from matching.
        if (text.compare(at, length, key) == 0 && text[at + length] == ' ')
            return std::atoll(text.c_str() + at + length + 1);
        at = end + 1;
    }
    return -1;
}

std::vector<pid_t> processes_in(int folder) {
    std::vector<pid_t> found;
    std::string text;
    if (!read_file(folder, "cgroup.procs", text)) return found;
    for (const char* at = text.c_str(); *at;) {
        char* end = nullptr;
        long pid = std::strtol(at, &end, 10);
        if (end == at) break;
        // Zero must not get through: kill with pid 0 would signal the caller's own process group.
        if (pid > 0) found.push_back(static_cast<pid_t>(pid));
        at = end;
    }
    return found;
}

bool parse_fd(const char*& at, int& fd) {
    char* end = nullptr;
    long value = std::strtol(at, &end, 10);
    if (end == at || value < 0 || value > 1 << 20) return false;
    fd = static_cast<int>(value);
    at = end;
    return true;
}

}  // namespace

// The version is set last, so a rejected text leaves the group inactive. For "1:5,6,7" the
// descriptors become 5, 6 and 7; for "2:5" all three are 5.
bool ControlGroup::parse(const char* text) {
    if (text[0] != '1' && text[0] != '2') return false;
    if (text[1] != ':') return false;
    const char* at = text + 2;
    if (text[0] == '2') {
        if (!parse_fd(at, cpu_) || *at) return false;
        memory_ = pids_ = cpu_;
        version_ = 2;
        return true;
    }
    if (!parse_fd(at, cpu_) || *at++ != ',' || !parse_fd(at, memory_) || *at++ != ',' || !parse_fd(at, pids_) || *at)
        return false;
    version_ = 1;
    return true;
}

bool ControlGroup::set_limits(long long tasks, long long memory_bytes, std::string& why) const {
    // A figure of 0 means no limit, and its file is left untouched.
    if (tasks > 0 && !write_file(pids_, "pids.max", std::to_string(tasks), why)) return false;
    if (memory_bytes > 0 &&
        !write_file(memory_, version_ == 1 ? "memory.limit_in_bytes" : "memory.max", std::to_string(memory_bytes), why))
        return false;
    return true;
}

bool ControlGroup::join(std::string& why) const {
    // One write per hierarchy (v1 controllers may share one).
    int folders[3] = {cpu_, memory_, pids_};
    for (int i = 0; i < 3; ++i) {
        bool seen = false;
        // With descriptors 5, 5 and 7, the second 5 is skipped and two writes are made. The "0"
        // written stands for the writing process itself.
        for (int j = 0; j < i; ++j) seen = seen || folders[j] == folders[i];
        if (!seen && !write_file(folders[i], "cgroup.procs", "0", why)) return false;
    }
    return true;
}

bool ControlGroup::read(GroupTotals& totals) const {
    std::string cpu, memory, events;
    if (!read_file(cpu_, version_ == 1 ? "cpuacct.usage" : "cpu.stat", cpu) ||
        !read_file(memory_, version_ == 1 ? "memory.max_usage_in_bytes" : "memory.peak", memory) ||
        !read_file(pids_, "pids.events", events))
        return false;
    // Version 1 counts nanoseconds, version 2 microseconds: 1500000000 and 1500000 both give 1.5
    // seconds.
    totals.cpu = version_ == 1 ? static_cast<double>(std::atoll(cpu.c_str())) / 1e9
                               : static_cast<double>(field(cpu, "usage_usec")) / 1e6;
    totals.peak_kb = std::atoll(memory.c_str()) / 1024;
    // A missing counter reads as -1 and so counts as no refusal.
    totals.tasks_refused = field(events, "max") > 0;
    totals.processes = static_cast<int>(processes_in(pids_).size());
    return true;
}

void ControlGroup::kill_all() const {
    // A process killed while it forks may leave a child: repeat until the
    // group is empty (its tasks cannot outrun SIGKILL for long; a task stuck
    // in the kernel past the 2 s is left to the runner, which ends the group).
    for (int round = 0; round < 10000; ++round) {
        auto found = processes_in(pids_);
        if (found.empty()) return;
        for (pid_t pid : found) kill(pid, SIGKILL);
        // A pause of 0.2 ms over 10000 rounds gives the bound of about 2 s.
        timespec pause{0, 200000};
        nanosleep(&pause, nullptr);
    }
}

void ControlGroup::close_on_exec() const {
    // The flag acts only at exec, so a forked child can still use the descriptors to join.
    for (int fd : {cpu_, memory_, pids_})
        if (fd >= 0) fcntl(fd, F_SETFD, FD_CLOEXEC);
}

}  // namespace kit
