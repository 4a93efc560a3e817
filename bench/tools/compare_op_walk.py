#!/usr/bin/env python3
"""compare_op_walk.py NEW_BIN OLD_BIN [count] [seed]

Runs op_walk and op_walk_sync of two builds on `count` random operation-walk
inputs of many shapes (n = 0, m = 0, t = 0, t near 2^31, cycles of length 1,
unknown words, long runs of equal bits, large k, malformed input) and
counts the runs whose stdout, stderr or exit status differ. Exit 1 on any
difference. Not a test: a check of a rebuilt program against its previous
build, where no model of the answers is needed.
"""
import random
import subprocess
import sys

INT32_MAX = 2**31 - 1
WORDS = ["xor", "and", "or"]


def values(rng, n, kind=None):
    kind = rng.randrange(7) if kind is None else kind
    if kind >= 5:  # every bit biased to 1 (or to 0): runs of a few to many rounds
        spread = rng.randrange(2, 9)
        biased = []
        for _ in range(n):
            v = 0 if kind == 5 else 2**32 - 1
            for _ in range(spread):
                v = v | rng.randrange(2**32) if kind == 5 else v & rng.randrange(2**32)
            biased.append(v)
        return biased
    if kind == 0:  # any 32-bit value
        return [rng.randrange(2**32) for _ in range(n)]
    if kind == 1:  # few low bits, random high bits: uniform bits and ties
        return [rng.randrange(8) | (rng.randrange(8) << 29) for _ in range(n)]
    if kind == 2:  # nearly all ones: long runs, rare zeros
        return [(2**32 - 1) ^ (rng.randrange(2**30) if rng.random() < 0.02 else 0) for _ in range(n)]
    if kind == 3:  # nearly all zeros
        return [rng.randrange(2**30) if rng.random() < 0.02 else 0 for _ in range(n)]
    base = rng.randrange(2**32)  # one value with a few flipped bits
    return [base ^ (1 << rng.randrange(32) if rng.random() < 0.1 else 0) for _ in range(n)]


def words(rng, m, kind=None):
    kind = rng.randrange(6) if kind is None else kind
    if kind == 0:
        pool = WORDS + ["nop", "XOR", "andor"]
    elif kind == 1:
        pool = ["xor"]
    elif kind == 2:
        pool = ["and", "or"]
    elif kind == 3:
        pool = [rng.choice(WORDS[1:]), "xor", "xor", "xor"]
    else:
        pool = WORDS
    return [rng.choice(pool) for _ in range(m)]


def walk_input(rng):
    shape = rng.randrange(10)
    big = shape >= 8
    n = rng.randrange(0, 3) if shape == 0 else rng.randrange(1, 4000 if big else 13)
    m = 0 if shape == 1 else rng.randrange(0, 60 if big else 9)
    if shape == 2 and n > 0 and m > 0:
        k = n * rng.randrange(0, 3)  # every cycle of length 1 and every word on p
    elif shape == 3 and n > 0:
        k = rng.randrange(0, INT32_MAX // (m + 1) + 1)  # k*l + n near 2^31
    else:
        k = rng.randrange(0, 3 * n + 2)
    if shape == 2 and n > 0 and m > 0 and rng.random() < 0.5:
        k = n // __import__("math").gcd(n, m) * rng.randrange(1, 3)  # m*k a multiple of n only
    t_kind = rng.randrange(4)
    if t_kind == 0:
        t = rng.randrange(0, 3)
    elif t_kind == 1:
        t = rng.randrange(0, 40)
    elif t_kind == 2:
        t = rng.randrange(INT32_MAX - 50, INT32_MAX + 1)
    else:
        t = rng.randrange(0, INT32_MAX + 1)
    long_runs = shape == 9 and rng.random() < 0.7  # runs longer than the walk back of op_walk
    if long_runs:
        t = rng.randrange(20, INT32_MAX + 1)
    if long_runs:  # one forcing word, values that rarely hold the bit it forces
        forcing = rng.choice(["and", "or"])
        a = values(rng, n, 5 if forcing == "and" else 6)
        w = [rng.choice([forcing, "xor", "xor"]) for _ in range(m)]
    else:
        a, w = values(rng, n), words(rng, m)
    text = f"{n} {m} {k} {t}\n" + " ".join(map(str, a)) + "\n" + " ".join(w) + "\n"
    if rng.random() < 0.03:  # malformed: cut short, or a negative count
        text = text[: rng.randrange(len(text) + 1)] if rng.random() < 0.5 else f"{n} {m} {-k - 1} {t}\n"
    return text


def run(path, text):
    r = subprocess.run([path], input=text.encode(), capture_output=True, timeout=60)
    return r.returncode, r.stdout, r.stderr


def main():
    new_bin, old_bin = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 3000
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    runs = diffs = 0
    for _ in range(count):
        text = walk_input(rng)
        for program in ("op_walk", "op_walk_sync"):
            runs += 1
            if run(f"{new_bin}/{program}", text) != run(f"{old_bin}/{program}", text):
                diffs += 1
                if diffs <= 5:
                    print(f"DIFF {program} on input:\n{text[:300]}")
    print(f"compared {runs} runs on {count} inputs: {diffs} differences")
    sys.exit(1 if diffs else 0)


if __name__ == "__main__":
    main()
