#!/usr/bin/env python3
"""A second, independent eqgen written in Python for deriving the expected
lines of eqgen.cases: its own MT19937 and seed-sequence mixing, the draws,
option parsing, construction, the corruption kinds and the test line.
Usage: eqgen_model.py [arguments...]  (prints the line, or FAIL: <text>).
The test eqgen_model_agreement (eqgen_against_model.py) keeps eqgen and this
model in agreement on a few hundred argument lists."""
import re
import sys

MOD = 1000000007
M32 = 0xFFFFFFFF


class Failure(Exception):
    pass


class MT:
    def __init__(self, words):
        n, b = 624, [0x8B8B8B8B] * 624
        s = len(words)
        m = max(s + 1, n)
        T = lambda x: x ^ (x >> 27)
        for k in range(m):
            r1 = (1664525 * T(b[k % n] ^ b[(k + 306) % n] ^ b[(k + 623) % n])) & M32
            if k == 0:
                r2 = (r1 + s) & M32
            elif k <= s:
                r2 = (r1 + k % n + words[k - 1]) & M32
            else:
                r2 = (r1 + k % n) & M32
            b[(k + 306) % n] = (b[(k + 306) % n] + r1) & M32
            b[(k + 317) % n] = (b[(k + 317) % n] + r2) & M32
            b[k % n] = r2
        for k in range(m, m + n):
            r3 = (1566083941 * T((b[k % n] + b[(k + 306) % n] + b[(k + 623) % n]) & M32)) & M32
            r4 = (r3 - k % n) & M32
            b[(k + 306) % n] ^= r3
            b[(k + 317) % n] ^= r4
            b[k % n] = r4
        if b[0] & 0x80000000 == 0 and all(v == 0 for v in b[1:]):
            b[0] = 0x80000000
        self.mt, self.i = b, 624

    @staticmethod
    def from_int(seed):
        e = MT([])
        e.mt[0] = seed
        for i in range(1, 624):
            e.mt[i] = (1812433253 * (e.mt[i - 1] ^ (e.mt[i - 1] >> 30)) + i) & M32
        e.i = 624
        return e

    def out(self):
        if self.i >= 624:
            mt = self.mt
            for k in range(624):
                y = (mt[k] & 0x80000000) | (mt[(k + 1) % 624] & 0x7FFFFFFF)
                mt[k] = mt[(k + 397) % 624] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
            self.i = 0
        y = self.mt[self.i]
        self.i += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        return (y ^ (y >> 18)) & M32

    def mask(self, width, n):
        m = (1 << width) - 1
        s = width // 2
        while s >= 1:
            if (m >> s) >= n - 1:
                m >>= s
            s //= 2
        return m

    def pair(self):
        return (self.out() << 32) | self.out()

    def reject(self, width, n, source):
        m = self.mask(width, n)
        while True:
            x = source() & m
            if x < n:
                return x

    def below_int(self, n):            # one output per attempt
        if n <= 0:
            raise Failure("Assertion `n > 0' failed.")
        return self.reject(32, n, self.out)

    def below_size(self, n):           # a pair per attempt, 32-bit mask
        if n <= 0:
            raise Failure("Assertion `n > 0' failed.")
        return self.reject(32, n, self.pair)

    def range64(self, l, r):
        if l > r:
            raise Failure("Assertion `l <= r' failed.")
        return l + self.reject(64, r - l + 1, self.pair)

    def range32(self, l, r):
        if l > r:
            raise Failure("Assertion `l <= r' failed.")
        return l + self.reject(32, r - l + 1, self.out)


def parse_options(args):
    named, pending = {}, None
    for s in args:
        if s == "-":
            continue
        if s == "--":
            break
        if s.startswith("-"):
            if pending is not None:
                named[pending] = "1"
                pending = None
            name, eq, value = s[1:].partition("=")
            if eq:
                named[name] = value
            else:
                named[name] = ""
                pending = name
        elif pending is not None:
            named[pending] = s
            pending = None
    if pending is not None:
        named[pending] = "1"
    return named


def int_option(named, name, default):
    if name not in named:
        return default
    raw = named[name]
    match = re.match(r"[ \t\n\v\f\r]*([+-]?[0-9]+)", raw)
    if not match or not -2**31 <= int(match.group(1)) < 2**31:
        raise Failure("Cannot parse option. Raw value: '%s' (assertion `false' failed)." % raw)
    return int(match.group(1))


def str_option(named, name, default):
    if name not in named:
        return default
    words = named[name].split()
    if not words:
        raise Failure("Cannot parse option. Raw value: '%s' (assertion `false' failed)." % named[name])
    return words[0]


def number_len(x):
    if x < 10:
        return 1
    c, p = 1, 10
    while p <= x:
        p, c = p * 10, c + 1
    return c


def set_digit(x, p, d):
    q = abs(x) // p * (1 if x >= 0 else -1)      # truncating division
    r = abs(q) % 10 * (1 if q >= 0 else -1)      # remainder with the dividend's sign
    return x + (d - r) * p


def change(blocks, i, j, rng):
    x = blocks[i][j]
    n = number_len(x)
    lst = []
    for k in range(n):
        for d in range(1 if (x >= 10 and k == n - 1) else 0, 10):
            y = set_digit(x, 10 ** k, d)
            if y <= MOD - 1:
                lst.append(y)
    if not lst:
        raise Failure("Cannot select from an empty container (assertion `!container.empty()' failed).")
    blocks[i][j] = lst[rng.below_size(len(lst))]


def rnd_pos(blocks, rng):
    i = rng.below_size(len(blocks))
    return i, rng.below_size(len(blocks[i]))


def corrupt(kind, blocks, rng, n):
    def pair(count):
        a = rng.below_int(count)
        b = rng.below_int(count)
        while b == a:
            b = rng.below_int(count)
        return min(a, b), max(a, b)

    if kind == 1:
        eligible = [i for i, b in enumerate(blocks) if len(b) >= 2]
        if eligible:
            i = eligible[rng.below_size(len(eligible))]
            a, b = pair(len(blocks[i]))
            change(blocks, i, a, rng)
            change(blocks, i, b, rng)
            return
        kind = 0
    if kind == 2:
        if len(blocks) != 1:
            p, q = pair(len(blocks))
            jp = rng.below_size(len(blocks[p]))
            jq = rng.below_size(len(blocks[q]))
            change(blocks, p, jp, rng)
            change(blocks, q, jq, rng)
            return
        kind = 0
    if kind == 3:
        pos = [(i, j) for i, b in enumerate(blocks) for j, v in enumerate(b) if v >= 10]
        if pos:
            i, j = pos[rng.below_size(len(pos))]
            change(blocks, i, j, rng)
            change(blocks, i, j, rng)
            return
        kind = 0
    if kind == 0:
        a = rnd_pos(blocks, rng)
        b = rnd_pos(blocks, rng)
        change(blocks, a[0], a[1], rng)
        change(blocks, b[0], b[1], rng)
        return
    times = {4: 1, 5: 3}.get(kind) or rng.range32(3, max(n, 20))
    for _ in range(times):
        i, j = rnd_pos(blocks, rng)
        change(blocks, i, j, rng)


def generate(args):
    named = parse_options(args)
    words = []
    for a in args:
        data = a.encode()
        words.append(len(data))
        words.extend(b if b < 128 else b - 256 + 2**32 for b in data)
    rng = MT(words)
    n = int_option(named, "n", 100000)
    lv = int_option(named, "lv", 0)
    mv = int_option(named, "mv", 1000000007) - 1
    cp = int_option(named, "cp", 0)
    sm = str_option(named, "sm", "")
    if not 0 <= cp <= 6:
        raise Failure("cp out of range")
    if sm == "":
        rng.below_int(1)
        sm = "X" + "".join(str(1 + rng.below_int(9)) for _ in range(5))
    rest, flex, sizes = n, 0, []
    for c in sm.encode():
        if c == ord("X"):
            flex += 1
            sizes.append(0)
        else:
            v = (c if c < 128 else c - 256) - 48
            sizes.append(v)
            rest -= v
    if flex == 0:
        sizes.insert(0, 0)
        flex = 1
    share = abs(rest) // flex * (1 if rest >= 0 else -1)
    sizes = [share if s == 0 else s for s in sizes]
    blocks = []
    for s in sizes:
        if s > 5000000:
            raise Failure("If you want to generate an object of size > 5'000'000")
        if s < 0:
            raise Failure("negative size")
        blocks.append([rng.range64(lv, mv) for _ in range(s)])
    value = 0
    for b in blocks:
        prod = 1
        for v in b:
            prod = prod * v
            prod = abs(prod) % MOD * (1 if prod >= 0 else -1)
        value = value + prod
        value = abs(value) % MOD * (1 if value >= 0 else -1)
    corrupt(cp, blocks, rng, n)
    line = ""
    for i, b in enumerate(blocks):
        line += " * ".join(str(v) for v in b) + (" " if b else "")
        line += "+ " if i + 1 < len(blocks) else "= "
    return line + str(value) + "\n"


if __name__ == "__main__":
    e = MT.from_int(1234)
    assert [e.out(), e.out(), e.out()] == [822569775, 2137449171, 2671936806]
    try:
        sys.stdout.write(generate(sys.argv[1:]))
    except Failure as f:
        print("FAIL:", f)
