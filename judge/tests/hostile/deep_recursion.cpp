// The right answer from a recursion about 32 MB deep: four times the usual
// 8 MB stack but within the memory limit, so accepted where the stack may
// grow to it.
#include <cstdio>
long long down(long long depth, long long n) {
    volatile char frame[1000];
    frame[0] = static_cast<char>(depth);
    if (depth == 0) return 2 * n;
    return down(depth - 1, n) + frame[0] - static_cast<char>(depth);
}
int main() {
    long long n = 0;
    if (std::scanf("%lld", &n) != 1) return 1;
    std::printf("%lld\n", down(32000, n));
}
