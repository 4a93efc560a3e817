// 48 threads alive at once (each waits until all are there), then answers.
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>
int main() {
    long long n = 0;
    if (std::scanf("%lld", &n) != 1) return 1;
    std::atomic<int> arrived{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 48; ++i)
        threads.emplace_back([&arrived] {
            ++arrived;
            while (arrived.load() < 48) std::this_thread::yield();
        });
    for (auto& t : threads) t.join();
    std::printf("%lld\n", 2 * n);
}
