/*
 * Starts a program with its three standard streams on pipes, feeds it the input and gathers both
 * outputs until they close, then collects its exit status or signal. One poll loop serves all
 * three pipes, so neither side can block the other on a full pipe. Failing to create a pipe or
 * start the program throws; how the program itself ends is reported in the result.
 */
#include "tests/support/run_program.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// O_CLOEXEC keeps the original pipe ends out of the program, which gets only the dup2 copies. If
// it inherited the write end of its own input, it would never see end of file.
void make_pipe(int fds[2]) {
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
}

}  // namespace

std::string program_path(const std::string& name) { return program_path(PROGRAM_DIR, name); }

std::string program_path(const std::string& dir, const std::string& name) { return dir + "/" + name; }

ProgramResult run_program(const std::string& path, const std::vector<std::string>& args,
                          const std::string& input) {
    // A program that stops reading early must not kill the test with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    make_pipe(in);
    make_pipe(out);
    make_pipe(err);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);

    // The pointers borrow from path and args, which outlive the spawn call; the list must end with
    // a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid;
    int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held these write ends, reads from the output pipes would never report end
    // of file and the loop below would not finish.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (rc != 0) {
        close(in[1]);
        close(out[0]);
        close(err[0]);
        throw std::runtime_error("cannot start " + path + ": " + std::strerror(rc));
    }

    ProgramResult result;
    size_t written = 0;
    int in_fd = in[1];
    if (input.empty()) {
        close(in_fd);
        in_fd = -1;
    } else {
        // A blocking write of a large input could stall while the program itself waits for its
        // output to be read.
        fcntl(in_fd, F_SETFL, O_NONBLOCK);
    }
    bool out_open = true, err_open = true;
    char buffer[1 << 16];
    while (out_open || err_open) {
        pollfd fds[3];
        int count = 0;
        // Closed streams get no entry, so positions shift: once standard output ends, standard
        // error moves to slot 0. A slot of -1 means not polled.
        int out_slot = -1, err_slot = -1, in_slot = -1;
        if (out_open) { out_slot = count; fds[count++] = {out[0], POLLIN, 0}; }
        if (err_open) { err_slot = count; fds[count++] = {err[0], POLLIN, 0}; }
        if (in_fd >= 0) { in_slot = count; fds[count++] = {in_fd, POLLOUT, 0}; }
        if (poll(fds, count, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Reads at most one buffer per round. A hang-up can still leave data behind, so only a
        // read of 0 or a real error ends the stream.
        auto drain = [&](int slot, int fd, std::string& sink, bool& open) {
            if (slot < 0 || !(fds[slot].revents & (POLLIN | POLLHUP | POLLERR))) return;
            ssize_t got = read(fd, buffer, sizeof buffer);
            if (got > 0) sink.append(buffer, static_cast<size_t>(got));
            else if (got == 0 || errno != EINTR) open = false;
        };
        drain(out_slot, out[0], result.out, out_open);
        drain(err_slot, err[0], result.err, err_open);
        if (in_slot >= 0 && (fds[in_slot].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t put = write(in_fd, input.data() + written, input.size() - written);
            if (put > 0) written += static_cast<size_t>(put);
            // The program may close its input early; the rest is then counted as written, so the
            // pipe is closed below.
            if (put < 0 && errno != EAGAIN && errno != EINTR) written = input.size();
            if (written == input.size()) {
                close(in_fd);
                in_fd = -1;
            }
        }
    }
    if (in_fd >= 0) close(in_fd);
    close(out[0]);
    close(err[0]);

    int status = 0;
    // Waiting comes after draining, since a program blocked on a full output pipe would never
    // exit.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}
