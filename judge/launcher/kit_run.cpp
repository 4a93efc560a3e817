// kit_run [options] -- <program> [arguments...]: runs an untrusted program
// under the limits of a contest system and measures it.
//   --cpu S        CPU seconds over every process and thread of the program,
//                  reaped or not (0: none)
//   --wall S       wall-clock seconds (0: none)
//   --memory MB    memory summed over its processes, at its peak (0: none)
//   --stack MB     the stack limit (0: as inherited)
//   --output B     bytes of standard output and error together, and of any
//                  one file it writes (0: none)
//   --processes N  processes alive at once (0: none)
//   --tasks N      processes and threads alive at once, held by the kernel
//                  in a control group: a fork past it fails (0: none)
//   --cgroup G     the control group the program runs in, as descriptors of
//                  its folders: "1:<cpuacct>,<memory>,<pids>" (version 1) or
//                  "2:<fd>" (version 2); without it, figures by sampling /proc
//   --stdin FILE   the program's standard input, opened read-only here
//                  (default: kit_run's own)
//   --stats-fd N   where the figures go (default 3)
//   --chdir DIR    the program's working folder (default: kit_run's)
// Standard output and error go through pipes and are copied to kit_run's
// own, so that never more than the output limit reaches them. kit_run is
// the subreaper of the program's processes (or the init of their PID
// namespace inside the sandbox): when the program ends or a limit is passed
// every process below kit_run (and in its control group) is killed, and the
// figures cover them all. In a control group they are the kernel's totals
// (CPU time and peak memory of every task it ever held); by sampling, CPU
// time of processes that end between two samples unreaped by kit_run is
// missed. One line goes to the stats descriptor:
//   <exit|signal> <n> cpu <s> memory <KB> output <bytes> limit <what>
// with what one of none, cpu, wall, memory, output, processes, tasks,
// stopped (SIGTERM to kit_run outside the sandbox). Exit status 0 when the
// line is written, 2 on a usage or system fault, a limit that cannot be set
// included: one line on standard error, and the program never runs
// unlimited.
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

#include "judge/launcher/control_group.hpp"
#include "judge/launcher/process_tree.hpp"

namespace {

struct Options {
    double cpu = 0, wall = 0;
    long long memory_mb = 0, stack_mb = 0, output = 0, processes = 0, tasks = 0;
    int stats_fd = 3;
    const char* folder = nullptr;
    const char* input = nullptr;
    kit::ControlGroup group;
    char** program = nullptr;
};

// A figure of an option: the whole word a number, finite, not negative.
bool number(const char* text, double& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && errno == 0 && std::isfinite(value) && value >= 0;
}

bool number(const char* text, long long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && errno == 0 && value >= 0;
}

// "" when the options are sound, else what is wrong with them.
std::string parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        if (name == "--") {
            o.program = argv + i + 1;
            return i + 1 < argc ? "" : "no program given";
        }
        if (i + 1 >= argc) return name + " without a value";
        const char* value = argv[++i];
        long long fd = -1;
        bool good = true;
        if (name == "--cpu") good = number(value, o.cpu);
        else if (name == "--wall") good = number(value, o.wall);
        else if (name == "--memory") good = number(value, o.memory_mb);
        else if (name == "--stack") good = number(value, o.stack_mb);
        else if (name == "--output") good = number(value, o.output);
        else if (name == "--processes") good = number(value, o.processes);
        else if (name == "--tasks") good = number(value, o.tasks);
        else if (name == "--cgroup") good = o.group.parse(value);
        else if (name == "--stats-fd") good = number(value, fd) && fd < (1 << 20);
        else if (name == "--chdir") o.folder = value;
        else if (name == "--stdin") o.input = value;
        else return "unknown option " + name;
        if (!good) return "bad value for " + name + ": " + value;
        if (fd >= 0) o.stats_fd = static_cast<int>(fd);
    }
    return "no program given";
}

bool set_limit(int resource, rlim_t soft, rlim_t hard, const char* what, std::string& why) {
    rlimit limit{soft, hard};
    if (setrlimit(resource, &limit) == 0) return true;
    why = std::string("cannot set the ") + what + " limit: " + std::strerror(errno);
    return false;
}

// In the child, before exec: the per-process limits the kernel enforces.
bool limit_child(const Options& o, bool namespace_init, std::string& why) {
    if (!set_limit(RLIMIT_CORE, 0, 0, "core file", why)) return false;
    if (o.stack_mb > 0) {
        rlim_t stack = static_cast<rlim_t>(o.stack_mb) << 20;
        if (!set_limit(RLIMIT_STACK, stack, stack, "stack", why)) return false;
    }
    if (o.output > 0 && !set_limit(RLIMIT_FSIZE, static_cast<rlim_t>(o.output), static_cast<rlim_t>(o.output),
                                   "file size", why))
        return false;
    if (o.cpu > 0) {
        // A backstop should polling fall behind: the kernel stops each process too.
        rlim_t seconds = static_cast<rlim_t>(std::ceil(o.cpu));
        if (!set_limit(RLIMIT_CPU, seconds + 1, seconds + 2, "CPU time", why)) return false;
    }
    // Without a control group, a backstop for the tasks: counted per user
    // namespace inside the sandbox (outside it would count every process of
    // the user, so it is set only as the namespace's init).
    long long tasks = o.tasks > 0 ? o.tasks : o.processes;
    if (!o.group.active() && tasks > 0 && namespace_init &&
        !set_limit(RLIMIT_NPROC, static_cast<rlim_t>(tasks) + 1, static_cast<rlim_t>(tasks) + 1, "process", why))
        return false;
    // Nothing the program starts gains privileges (set-user-ID files, file capabilities).
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
        why = std::string("cannot set no_new_privs: ") + std::strerror(errno);
        return false;
    }
    return true;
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

// The program's figures so far: its totals, from the control group or by sampling.
struct Figures {
    double cpu = 0;
    long long memory_kb = 0;
    int processes = 0;
    bool tasks_refused = false;
};

bool measure(const Options& o, Figures& f) {
    if (o.group.active()) {
        kit::GroupTotals totals;
        if (!o.group.read(totals)) return false;
        f = {totals.cpu, totals.peak_kb, totals.processes, totals.tasks_refused};
        return true;
    }
    rusage reaped{};
    getrusage(RUSAGE_CHILDREN, &reaped);
    kit::TreeSample tree = kit::sample_tree(getpid());
    f.cpu = static_cast<double>(reaped.ru_utime.tv_sec + reaped.ru_stime.tv_sec) +
            static_cast<double>(reaped.ru_utime.tv_usec + reaped.ru_stime.tv_usec) / 1e6 + tree.cpu;
    if (tree.rss_kb > f.memory_kb) f.memory_kb = tree.rss_kb;
    f.processes = tree.processes;
    return true;
}

// The limit the figures pass, or "none".
const char* passed(const Options& o, const Figures& f, double wall) {
    if (o.cpu > 0 && f.cpu > o.cpu) return "cpu";
    if (o.wall > 0 && wall > o.wall) return "wall";
    if (f.tasks_refused) return "tasks";
    if (o.processes > 0 && f.processes > o.processes) return "processes";
    if (o.memory_mb > 0 && f.memory_kb > o.memory_mb * 1024) return "memory";
    if (stop_requested) return "stopped";
    return "none";
}

int fault(const std::string& why) {
    std::fprintf(stderr, "kit_run: %s\n", why.c_str());
    return 2;
}

// In the child: everything up to exec; on a fault, why goes to report and the child ends.
[[noreturn]] void start_program(const Options& o, bool namespace_init, int out, int err, int report) {
    // Whatever started kit_run may ignore or block signals (Python ignores
    // SIGPIPE and SIGXFSZ): the program starts with the defaults.
    for (int number = 1; number < NSIG; ++number) signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    std::string why;
    if (o.input) {
        int input = open(o.input, O_RDONLY);
        if (input < 0 || dup2(input, 0) != 0) why = std::string("cannot open ") + o.input + ": " + std::strerror(errno);
        if (input > 0) close(input);
    }
    if (why.empty() && o.folder && chdir(o.folder) != 0)
        why = std::string("cannot enter ") + o.folder + ": " + std::strerror(errno);
    if (why.empty() && o.group.active()) o.group.join(why);
    if (why.empty() && limit_child(o, namespace_init, why) && dup2(out, 1) == 1 && dup2(err, 2) == 2) {
        execv(o.program[0], o.program);
        // A program that cannot be run is the program's failure (exit 127), not the kit's.
        std::fprintf(stderr, "kit_run: cannot run %s: %s\n", o.program[0], std::strerror(errno));
        _exit(127);
    }
    if (why.empty()) why = std::string("cannot redirect the program's output: ") + std::strerror(errno);
    [[maybe_unused]] ssize_t ignored = write(report, why.data(), why.size());
    _exit(127);
}

// What the child reported before exec: "" once exec closed the pipe (or
// the program could not be run, its own failure).
std::string start_report(int fd) {
    std::string why;
    char buffer[512];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        why.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return why;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (std::string why = parse(argc, argv, o); !why.empty()) {
        std::fprintf(stderr, "kit_run: %s; usage: kit_run [--cpu S] [--wall S] [--memory MB] [--stack MB] "
                             "[--output B] [--processes N] [--tasks N] [--cgroup G] [--stdin FILE] [--stats-fd N] "
                             "[--chdir DIR] -- <program> [args...]\n", why.c_str());
        return 2;
    }
    fcntl(o.stats_fd, F_SETFD, FD_CLOEXEC);
    o.group.close_on_exec();
    if (o.group.active()) {
        // The kernel holds the tasks exactly; memory gets a backstop at twice
        // the limit, for an allocation faster than the samples.
        std::string why;
        if (!o.group.set_limits(o.tasks, o.memory_mb > 0 ? (o.memory_mb << 21) + (64 << 20) : 0, why)) return fault(why);
    }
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
    int out_pipe[2], err_pipe[2], report_pipe[2];
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0 || pipe2(report_pipe, O_CLOEXEC) != 0 ||
        pipe2(child_ended_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return fault(std::string("pipe: ") + std::strerror(errno));
    struct sigaction on_child {};
    on_child.sa_handler = note_child_ended;
    sigemptyset(&on_child.sa_mask);
    on_child.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigaction(SIGCHLD, &on_child, nullptr);
    const double start = now();
    pid_t child = fork();
    if (child < 0) return fault(std::string("fork: ") + std::strerror(errno));
    if (child == 0) start_program(o, namespace_init, out_pipe[1], err_pipe[1], report_pipe[1]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    close(report_pipe[1]);
    if (std::string why = start_report(report_pipe[0]); !why.empty()) {
        // The program never started: nothing ran unlimited.
        waitpid(child, nullptr, 0);
        return fault(why);
    }
    Stream streams[2] = {{out_pipe[0], 1}, {err_pipe[0], 2}};
    for (auto& s : streams) {
        fcntl(s.pipe_fd, F_SETFL, O_NONBLOCK);
        fcntl(s.pipe_fd, F_SETPIPE_SZ, 1 << 20);   // fewer wake-ups for a large output
    }

    int status = 0;
    bool child_done = false;
    const char* limit = "none";
    long long written = 0;
    Figures figures;
    auto note_reaped = [&](pid_t pid, int how) {
        if (pid == child) {
            status = how;
            child_done = true;
        }
    };
    int delay = 1;
    // A program done within a few ms costs no sample; after that the
    // samples grow apart to 20 ms by /proc, since outside the sandbox each
    // one reads every process of the machine, and to 10 ms in a control
    // group, a few small files.
    const double longest = o.group.active() ? 0.01 : 0.02;
    double sampled = start, sample_every = 0.004;
    bool measured = true;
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
        sample_every = sample_every < longest ? sample_every * 2 : longest;
        measured = measure(o, figures);
        if (!measured) break;
        limit = passed(o, figures, now() - start);
        if (std::strcmp(limit, "none") != 0) break;
    }
    // One last look before the end, so that the last interval's peaks count
    // (the group's totals cover it anyway).
    if (measured && !o.group.active() && std::strcmp(limit, "none") == 0) {
        measured = measure(o, figures);
        limit = passed(o, figures, now() - start);
    }
    if (o.group.active()) o.group.kill_all();
    kit::end_tree(getpid(), note_reaped);
    if (!measured) return fault("cannot read the control group's figures");
    // Every writer is gone: what is left in the pipes is the last output.
    // (A descriptor handed to a process outside could keep a pipe open: a
    // quiet pipe ends the copy too.)
    while ((streams[0].open || streams[1].open) && std::strcmp(limit, "output") != 0) {
        long long before = written;
        bool was_open[2] = {streams[0].open, streams[1].open};
        if (!copy_output(streams, o.output, written, 50)) limit = "output";
        if (written == before && was_open[0] == streams[0].open && was_open[1] == streams[1].open) break;
    }
    double cpu = 0;
    long long memory = 0;
    if (o.group.active()) {
        // Every task has ended: the totals are final.
        Figures last;
        if (!measure(o, last)) return fault("cannot read the control group's figures");
        cpu = last.cpu;
        memory = last.memory_kb;
        if (std::strcmp(limit, "none") == 0) limit = passed(o, last, 0);
    } else {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        memory = usage.ru_maxrss > figures.memory_kb ? usage.ru_maxrss : figures.memory_kb;
    }
    if (std::strcmp(limit, "none") == 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU) limit = "cpu";
    if (std::strcmp(limit, "none") == 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) limit = "output";
    if (dprintf(o.stats_fd, "%s %d cpu %.3f memory %lld output %lld limit %s\n",
                WIFSIGNALED(status) ? "signal" : "exit", WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status),
                cpu, memory, written, limit) < 0)
        return fault(std::string("cannot write the figures: ") + std::strerror(errno));
    return 0;
}
