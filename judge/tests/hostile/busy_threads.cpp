// Four threads of 0.4 s CPU time each: 1.6 s of CPU in about half of that
// on two cores.
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>
int main() {
    long long n = 0;
    if (std::scanf("%lld", &n) != 1) return 1;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] {
            timespec start{}, now{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
            do clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            while ((now.tv_sec - start.tv_sec) + (now.tv_nsec - start.tv_nsec) / 1e9 < 0.4);
        });
    for (auto& t : threads) t.join();
    std::printf("%lld\n", 2 * n);
}
