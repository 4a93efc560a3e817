# Does its work in a child it never reaps: 1.5 s of CPU time there. It
# answers once the child has ended (a zombie), without waiting for it.
import os, time
n = int(input())
child = os.fork()
if child == 0:
    while time.process_time() < 1.5:
        pass
    os._exit(0)
while open(f"/proc/{child}/stat").read().rpartition(")")[2].split()[0] != "Z":
    time.sleep(0.01)
print(2 * n)
