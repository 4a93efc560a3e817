// One allocation of 2 GB, filled: far beyond the memory limit.
#include <cstdio>
#include <vector>
int main() {
    std::vector<char> big(std::size_t(2) << 30, 1);
    std::printf("%d\n", big[12345]);
}
