// kit_run [options] -- <program> [arguments...]: runs an untrusted program
// under the limits of a contest system and measures it.
//   --cpu S        CPU seconds over every process and thread of the program,
//                  reaped or not (0: none)
//   --wall S       wall-clock seconds (0: none)
//   --memory MB    resident memory summed over its processes (0: none)
//   --stack MB     the stack limit (0: as inherited)
//   --output B     bytes of standard output and error together, and of any
//                  one file it writes (0: none)
//   --processes N  processes alive at once (0: none)
//   --stats-fd N   where the figures go (default 3)
//   --chdir DIR    the program's working folder (default: kit_run's)
// Standard input is passed on; standard output and error go through pipes
// and are copied to kit_run's own, so that never more than the output limit
// reaches them. kit_run is the subreaper of the program's processes (or the
// init of their PID namespace inside the sandbox): when the program ends or
// a limit is passed every process below kit_run is killed, and the figures
// cover them all. One line goes to the stats descriptor:
//   <exit|signal> <n> cpu <s> memory <KB> output <bytes> limit <what>
// with what one of none, cpu, wall, memory, output, processes, stopped
// (SIGTERM to kit_run outside the sandbox). Exit status 0 when the line is
// written, 2 on a usage or system fault (with one line on standard error).
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "judge/launcher/process_tree.hpp"

namespace {

struct Options {
    double cpu = 0, wall = 0;
    long long memory_mb = 0, stack_mb = 0, output = 0, processes = 0;
    int stats_fd = 3;
    const char* folder = nullptr;
    char** program = nullptr;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        if (name == "--") {
            o.program = argv + i + 1;
            return i + 1 < argc;
        }
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        if (name == "--cpu") o.cpu = std::atof(value);
        else if (name == "--wall") o.wall = std::atof(value);
        else if (name == "--memory") o.memory_mb = std::atoll(value);
        else if (name == "--stack") o.stack_mb = std::atoll(value);
        else if (name == "--output") o.output = std::atoll(value);
        else if (name == "--processes") o.processes = std::atoll(value);
        else if (name == "--stats-fd") o.stats_fd = std::atoi(value);
        else if (name == "--chdir") o.folder = value;
        else return false;
    }
    return false;
}

void set_limit(int resource, rlim_t value) {
    rlimit limit{value, value};
    setrlimit(resource, &limit);
}

// In the child, before exec: the per-process limits the kernel enforces.
void limit_child(const Options& o, bool namespace_init) {
    set_limit(RLIMIT_CORE, 0);
    if (o.stack_mb > 0) set_limit(RLIMIT_STACK, static_cast<rlim_t>(o.stack_mb) << 20);
    if (o.output > 0) set_limit(RLIMIT_FSIZE, static_cast<rlim_t>(o.output));
    if (o.cpu > 0) {
        // A backstop should polling fall behind: the kernel stops each process too.
        rlimit limit{static_cast<rlim_t>(std::ceil(o.cpu)) + 1, static_cast<rlim_t>(std::ceil(o.cpu)) + 2};
        setrlimit(RLIMIT_CPU, &limit);
    }
    // Counted per user namespace inside the sandbox; outside it would count
    // every process of the user, so it is set only as the namespace's init.
    if (o.processes > 0 && namespace_init) set_limit(RLIMIT_NPROC, static_cast<rlim_t>(o.processes) + 1);
}

volatile sig_atomic_t stop_requested = 0;
void request_stop(int) { stop_requested = 1; }

// A byte here on every SIGCHLD, so that the wait for output or for the next
// sample ends as soon as a process ends.
int child_ended_pipe[2] = {-1, -1};
void note_child_ended(int) {
    int saved = errno;
    [[maybe_unused]] ssize_t ignored = write(child_ended_pipe[1], "x", 1);
    errno = saved;
}

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// One stream of the program: the pipe it writes, and the descriptor of
// kit_run's that its bytes are copied to.
struct Stream {
    int pipe_fd;
    int target;
    bool open = true;
};

// Waits up to timeout_ms for output or a process's end, then reads every
// stream that has data; false once the output limit is passed.
bool copy_output(Stream* streams, long long limit, long long& written, int timeout_ms) {
    pollfd fds[3];
    nfds_t count = 0;
    fds[count++] = {child_ended_pipe[0], POLLIN, 0};
    for (int i = 0; i < 2; ++i)
        if (streams[i].open) fds[count++] = {streams[i].pipe_fd, POLLIN, 0};
    if (poll(fds, count, timeout_ms) <= 0) return true;
    char drained[64];
    while (read(child_ended_pipe[0], drained, sizeof drained) > 0) {
    }
    for (int i = 0; i < 2; ++i) {
        if (!streams[i].open) continue;
        char buffer[1 << 16];
        ssize_t got = read(streams[i].pipe_fd, buffer, sizeof buffer);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
            streams[i].open = false;
            continue;
        }
        if (got < 0) continue;
        long long keep = got;
        if (limit > 0 && written + keep > limit) keep = limit - written;
        for (long long done = 0; done < keep;) {
            ssize_t put = write(streams[i].target, buffer + done, static_cast<size_t>(keep - done));
            if (put <= 0) break;
            done += put;
        }
        written += keep;
        if (keep < got) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "kit_run: usage: kit_run [--cpu S] [--wall S] [--memory MB] [--stack MB] [--output B] "
                             "[--processes N] [--stats-fd N] [--chdir DIR] -- <program> [args...]\n");
        return 2;
    }
    fcntl(o.stats_fd, F_SETFD, FD_CLOEXEC);
    const bool namespace_init = getpid() == 1;
    if (!namespace_init) {
        // Outside a sandbox the program runs as the same user: orphans come
        // back here, and the runner's SIGTERM ends the run cleanly.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        struct sigaction on_term {};
        on_term.sa_handler = request_stop;
        sigemptyset(&on_term.sa_mask);
        sigaction(SIGTERM, &on_term, nullptr);
    }
    // No process of the program may trace kit_run or read its descriptors.
    prctl(PR_SET_DUMPABLE, 0);
    int out_pipe[2], err_pipe[2];
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0 ||
        pipe2(child_ended_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::fprintf(stderr, "kit_run: pipe: %s\n", std::strerror(errno));
        return 2;
    }
    struct sigaction on_child {};
    on_child.sa_handler = note_child_ended;
    sigemptyset(&on_child.sa_mask);
    on_child.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigaction(SIGCHLD, &on_child, nullptr);
    const double start = now();
    pid_t child = fork();
    if (child < 0) {
        std::fprintf(stderr, "kit_run: fork: %s\n", std::strerror(errno));
        return 2;
    }
    if (child == 0) {
        // Whatever started kit_run may ignore or block signals (Python ignores
        // SIGPIPE and SIGXFSZ): the program starts with the defaults.
        for (int number = 1; number < NSIG; ++number) signal(number, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        limit_child(o, namespace_init);
        if (o.folder && chdir(o.folder) != 0) {
            std::fprintf(stderr, "kit_run: cannot enter %s: %s\n", o.folder, std::strerror(errno));
            _exit(127);
        }
        execv(o.program[0], o.program);
        std::fprintf(stderr, "kit_run: cannot run %s: %s\n", o.program[0], std::strerror(errno));
        _exit(127);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    Stream streams[2] = {{out_pipe[0], 1}, {err_pipe[0], 2}};
    for (auto& s : streams) {
        fcntl(s.pipe_fd, F_SETFL, O_NONBLOCK);
        fcntl(s.pipe_fd, F_SETPIPE_SZ, 1 << 20);   // fewer wake-ups for a large output
    }

    int status = 0;
    bool child_done = false;
    const char* limit = "none";
    long long written = 0, peak_rss_kb = 0;
    auto note_reaped = [&](pid_t pid, int how) {
        if (pid == child) {
            status = how;
            child_done = true;
        }
    };
    int delay = 1;
    // A program done within a few ms costs no reading of /proc; after that
    // the samples grow apart to 20 ms, since outside the sandbox each one
    // reads every process of the machine.
    double sampled = start, sample_every = 0.004;
    while (!child_done) {
        if (!copy_output(streams, o.output, written, delay)) {
            limit = "output";
            break;
        }
        delay = delay < 10 ? delay * 2 : 10;
        int how = 0;
        for (pid_t pid; (pid = waitpid(-1, &how, WNOHANG)) > 0;) note_reaped(pid, how);
        if (child_done) break;
        if (now() - sampled < sample_every) continue;
        sampled = now();
        sample_every = sample_every < 0.02 ? sample_every * 2 : 0.02;
        rusage reaped{};
        getrusage(RUSAGE_CHILDREN, &reaped);
        kit::TreeSample tree = kit::sample_tree(getpid());
        double cpu = static_cast<double>(reaped.ru_utime.tv_sec + reaped.ru_stime.tv_sec) +
                     static_cast<double>(reaped.ru_utime.tv_usec + reaped.ru_stime.tv_usec) / 1e6 + tree.cpu;
        if (tree.rss_kb > peak_rss_kb) peak_rss_kb = tree.rss_kb;
        if (o.cpu > 0 && cpu > o.cpu) limit = "cpu";
        else if (o.wall > 0 && now() - start > o.wall) limit = "wall";
        else if (o.processes > 0 && tree.processes > o.processes) limit = "processes";
        else if (o.memory_mb > 0 && tree.rss_kb > o.memory_mb * 1024) limit = "memory";
        else if (stop_requested) limit = "stopped";
        if (std::strcmp(limit, "none") != 0) break;
    }
    kit::end_tree(getpid(), note_reaped);
    // Every writer is gone: what is left in the pipes is the last output.
    // (A descriptor handed to a process outside could keep a pipe open: a
    // quiet pipe ends the copy too.)
    while ((streams[0].open || streams[1].open) && std::strcmp(limit, "output") != 0) {
        long long before = written;
        bool was_open[2] = {streams[0].open, streams[1].open};
        if (!copy_output(streams, o.output, written, 50)) limit = "output";
        if (written == before && was_open[0] == streams[0].open && was_open[1] == streams[1].open) break;
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (std::strcmp(limit, "none") == 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU) limit = "cpu";
    if (std::strcmp(limit, "none") == 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) limit = "output";
    const long long memory = usage.ru_maxrss > peak_rss_kb ? usage.ru_maxrss : peak_rss_kb;
    if (dprintf(o.stats_fd, "%s %d cpu %.3f memory %lld output %lld limit %s\n",
                WIFSIGNALED(status) ? "signal" : "exit", WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status),
                cpu, memory, written, limit) < 0) {
        std::fprintf(stderr, "kit_run: cannot write the figures: %s\n", std::strerror(errno));
        return 2;
    }
    return 0;
}
