# Waits instead of computing.
import time
time.sleep(1000)
