# eqgen: the default test (about 100000 numbers) and a single block of
# 5,000,000 numbers. The generator reads no input.
measure eqgen "no arguments" /dev/null
measure eqgen "-n 5000000 -sm X" /dev/null -n 5000000 -sm X
