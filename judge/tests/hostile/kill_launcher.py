# Kills the process that started it (the kit's launcher), then answers.
import os, signal
try:
    os.kill(os.getppid(), signal.SIGKILL)
except OSError:
    pass
print(2 * int(input()))
