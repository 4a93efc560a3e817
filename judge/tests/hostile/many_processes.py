# Keeps 100 processes alive at once, then answers.
import os, time
n = int(input())
for _ in range(100):
    if os.fork() == 0:
        time.sleep(30)
        os._exit(0)
time.sleep(1)
print(2 * n)
