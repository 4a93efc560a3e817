# Writes bytes that are not text to its standard error, then fails.
import sys
sys.stderr.buffer.write(b"\x00\x01\xff bad \x1b[31m\n")
sys.exit(1)
