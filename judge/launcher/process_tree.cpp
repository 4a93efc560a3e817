#include "judge/launcher/process_tree.hpp"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace kit {
namespace {

struct ProcStat {
    pid_t parent = 0;
    unsigned long long ticks = 0;   // utime + stime + cutime + cstime
    long long rss_pages = 0;
};

// One /proc/<pid>/stat; false when the process is gone.
bool read_stat(pid_t pid, ProcStat& out) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    FILE* f = std::fopen(path, "re");
    if (!f) return false;
    char text[1024];
    size_t length = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    text[length] = '\0';
    // The command name may hold spaces and parentheses: fields start after the last ')'.
    std::string line(text);
    size_t close = line.rfind(')');
    if (close == std::string::npos) return false;
    int parent = 0;
    unsigned long long utime = 0, stime = 0;
    long long cutime = 0, cstime = 0, rss = 0;
    // state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt
    // utime stime cutime cstime priority nice threads itrealvalue starttime vsize rss
    if (std::sscanf(line.c_str() + close + 1,
                    " %*c %d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu %lld %lld %*d %*d %*d %*d %*u %*u %lld",
                    &parent, &utime, &stime, &cutime, &cstime, &rss) != 6)
        return false;
    out.parent = parent;
    out.ticks = utime + stime + static_cast<unsigned long long>(cutime + cstime);
    out.rss_pages = rss;
    return true;
}

// pid -> stat of every process visible in /proc.
std::unordered_map<pid_t, ProcStat> all_processes() {
    std::unordered_map<pid_t, ProcStat> found;
    DIR* proc = opendir("/proc");
    if (!proc) return found;
    while (dirent* entry = readdir(proc)) {
        char* end = nullptr;
        long pid = std::strtol(entry->d_name, &end, 10);
        if (*end != '\0' || pid <= 0) continue;
        ProcStat stat;
        if (read_stat(static_cast<pid_t>(pid), stat)) found.emplace(static_cast<pid_t>(pid), stat);
    }
    closedir(proc);
    return found;
}

// The proportional set size in KB (shared pages divided among their
// sharers), -1 when it cannot be read.
long long pss_kb(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/smaps_rollup", static_cast<int>(pid));
    FILE* f = std::fopen(path, "re");
    if (!f) return -1;
    char line[256];
    long long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "Pss: %lld kB", &kb) == 1) break;
    std::fclose(f);
    return kb;
}

bool below(pid_t pid, pid_t root, const std::unordered_map<pid_t, ProcStat>& table) {
    // A chain longer than the table means a cycle from a pid reused mid-scan.
    for (size_t steps = 0; steps <= table.size(); ++steps) {
        auto it = table.find(pid);
        if (it == table.end()) return false;
        if (it->second.parent == root) return true;
        pid = it->second.parent;
    }
    return false;
}

}  // namespace

std::vector<pid_t> descendants(pid_t root) {
    auto table = all_processes();
    std::vector<pid_t> found;
    for (const auto& [pid, stat] : table)
        if (pid != root && below(pid, root, table)) found.push_back(pid);
    return found;
}

TreeSample sample_tree(pid_t root) {
    auto table = all_processes();
    TreeSample sample;
    unsigned long long ticks = 0;
    long long pages = 0;
    std::vector<pid_t> found;
    for (const auto& [pid, stat] : table) {
        if (pid == root || !below(pid, root, table)) continue;
        found.push_back(pid);
        ticks += stat.ticks;
        pages += stat.rss_pages;
    }
    sample.processes = static_cast<int>(found.size());
    sample.cpu = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    sample.rss_kb = pages * (sysconf(_SC_PAGESIZE) / 1024);
    if (found.size() > 1) {
        // Forked processes share pages that each one's resident size counts
        // in full: the proportional sizes add up to what they really hold.
        long long total = 0;
        for (pid_t pid : found) {
            long long kb = pss_kb(pid);
            if (kb < 0) return sample;
            total += kb;
        }
        sample.rss_kb = total;
    }
    return sample;
}

void end_tree(pid_t root, const std::function<void(pid_t, int)>& on_reaped) {
    // Orphans come back to root: with no child left there is no process below it.
    int status = 0;
    for (pid_t reaped; (reaped = waitpid(-1, &status, WNOHANG)) != 0;) {
        if (reaped < 0) {
            if (errno == ECHILD) return;
            break;
        }
        on_reaped(reaped, status);
    }
    for (;;) {
        // Killed parents hand their children to us: repeat until none is left.
        for (pid_t pid : descendants(root)) kill(pid, SIGKILL);
        pid_t reaped = waitpid(-1, &status, 0);
        if (reaped > 0) {
            on_reaped(reaped, status);
        } else if (errno == ECHILD) {
            return;
        }
    }
}

}  // namespace kit
