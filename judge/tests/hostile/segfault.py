# Ends by a signal of its own.
import os, signal
os.kill(os.getpid(), signal.SIGSEGV)
