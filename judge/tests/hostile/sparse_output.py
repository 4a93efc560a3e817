# Makes its standard output a sparse file of 1.5 GB, then answers.
import os
os.ftruncate(1, 3 << 29)
print(2 * int(input()))
