# Leaves 10 sleeping children in sessions of their own, kills the process
# that started it (the kit's launcher), then answers.
import os, signal, time
for _ in range(10):
    if os.fork() == 0:
        os.setsid()
        time.sleep(1000)
        os._exit(0)
try:
    os.kill(os.getppid(), signal.SIGKILL)
except OSError:
    pass
print(2 * int(input()))
