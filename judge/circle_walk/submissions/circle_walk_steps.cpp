// The walk step by step: every step scans from the pointer to the next
// position in play. Exact (64-bit sums), but its time is the total count of
// steps times the scan, so it must time out on the tests with large counts.
#include <cstdint>
#include <iostream>
#include <vector>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    size_t n = 0;
    std::cin >> n;
    std::vector<int64_t> count(n), value(n);
    for (size_t i = 0; i < n; ++i) std::cin >> count[i] >> value[i];
    std::vector<int64_t> remaining = count;
    size_t pointer = 0;
    for (size_t turn = 0; turn < n; ++turn) {
        int64_t sum = 0;
        for (int64_t step = 0; step < count[turn]; ++step) {
            while (remaining[pointer] < 1) pointer = (pointer + 1) % n;
            sum += value[pointer];
            --remaining[pointer];
            pointer = (pointer + 1) % n;
        }
        std::cout << sum << ' ';
    }
    std::cout << '\n';
    return 0;
}
