# Writes without end.
import sys
line = "9" * 4095 + "\n"
while True:
    sys.stdout.write(line)
