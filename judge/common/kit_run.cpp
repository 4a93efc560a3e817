// kit_run <stats file> <cpu seconds> <memory MB> <program> [arguments...]:
// runs the program as a child with the streams it was given, an address
// space of at most the memory limit (0: none) and a CPU-time limit (0:
// none) enforced by polling the child's CPU time every few milliseconds,
// then writes one line "<exit|signal> <n> cpu <seconds> memory <KB> killed
// <0|1>" to the stats file. The figures come from wait4 on the child alone,
// so they do not include whatever process started kit_run. SIGTERM to
// kit_run (the caller's wall-clock guard) stops the child the same way, so
// its figures are still its own.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// User plus system CPU seconds of a running process, from /proc.
double cpu_so_far(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    unsigned long utime = 0, stime = 0;
    // After the command name: state, then fields 4..13, then utime and stime.
    if (close == std::string::npos ||
        std::sscanf(text.c_str() + close + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return 0;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

volatile sig_atomic_t stop_requested = 0;

void request_stop(int) { stop_requested = 1; }

void sleep_ms(long ms) {
    timespec t{0, ms * 1000000};
    nanosleep(&t, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "kit_run: usage: kit_run <stats file> <cpu seconds> <memory MB> <program> [args...]\n");
        return 2;
    }
    const char* stats_path = argv[1];
    const double cpu_limit = std::atof(argv[2]);
    const long long memory_mb = std::atoll(argv[3]);
    struct sigaction on_term {};
    on_term.sa_handler = request_stop;
    sigemptyset(&on_term.sa_mask);
    sigaction(SIGTERM, &on_term, nullptr);
    pid_t child = fork();
    if (child < 0) {
        std::fprintf(stderr, "kit_run: fork: %s\n", std::strerror(errno));
        return 2;
    }
    if (child == 0) {
        if (memory_mb > 0) {
            rlimit limit{static_cast<rlim_t>(memory_mb) << 20, static_cast<rlim_t>(memory_mb) << 20};
            setrlimit(RLIMIT_AS, &limit);
        }
        if (cpu_limit > 0) {
            // A backstop in case polling falls behind: the kernel stops it too.
            rlim_t seconds = static_cast<rlim_t>(std::ceil(cpu_limit)) + 1;
            rlimit limit{seconds, seconds + 1};
            setrlimit(RLIMIT_CPU, &limit);
        }
        execv(argv[4], argv + 4);
        std::fprintf(stderr, "kit_run: cannot run %s: %s\n", argv[4], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    bool killed = false;
    long delay = 1;
    for (;;) {
        pid_t done = wait4(child, &status, killed ? 0 : WNOHANG, &usage);
        if (done == child) break;
        if (done < 0 && errno != EINTR) {
            std::fprintf(stderr, "kit_run: wait4: %s\n", std::strerror(errno));
            return 2;
        }
        if (done == 0 && (stop_requested || (cpu_limit > 0 && cpu_so_far(child) > cpu_limit))) {
            kill(child, SIGKILL);
            killed = true;
            continue;
        }
        if (done == 0) {
            sleep_ms(delay);
            delay = delay < 10 ? delay * 2 : 10;
        }
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU) killed = true;
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    FILE* stats = std::fopen(stats_path, "w");
    if (!stats) {
        std::fprintf(stderr, "kit_run: cannot write %s\n", stats_path);
        return 2;
    }
    std::fprintf(stats, "%s %d cpu %.3f memory %ld killed %d\n", WIFSIGNALED(status) ? "signal" : "exit",
                 WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status), cpu, usage.ru_maxrss, killed ? 1 : 0);
    std::fclose(stats);
    return 0;
}
