// Makes a sparse file of 1.5 GB in its working folder, then answers.
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
int main() {
    long long n = 0;
    if (std::scanf("%lld", &n) != 1) return 1;
    int fd = open("big", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ftruncate(fd, 3LL << 29) != 0) return 1;
    close(fd);
    std::printf("%lld\n", 2 * n);
}
