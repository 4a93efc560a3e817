# Leaves 20 children in sessions of their own, sleeping, then answers.
import os, time
for _ in range(20):
    if os.fork() == 0:
        os.setsid()
        time.sleep(1000)
        os._exit(0)
print(2 * int(input()))
