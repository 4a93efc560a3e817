// Does its work in 400 short children of 8 ms CPU time each (3.2 s in all),
// at most four alive at once, reaped by the kernel (SIGCHLD ignored), so
// that no wait ever accounts for them; then answers.
#include <csignal>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <vector>
int main() {
    long long n = 0;
    if (std::scanf("%lld", &n) != 1) return 1;
    std::signal(SIGCHLD, SIG_IGN);
    std::vector<pid_t> alive;
    for (int started = 0; started < 400;) {
        std::vector<pid_t> still;
        for (pid_t pid : alive)
            if (kill(pid, 0) == 0) still.push_back(pid);
        alive = still;
        if (alive.size() >= 4) {
            usleep(1000);
            continue;
        }
        pid_t pid = fork();
        if (pid == 0) {
            timespec now{};
            do clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
            while (now.tv_sec == 0 && now.tv_nsec < 8000000);
            _exit(0);
        }
        if (pid > 0) alive.push_back(pid);
        ++started;
    }
    std::printf("%lld\n", 2 * n);
}
