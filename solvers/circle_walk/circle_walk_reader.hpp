// Reading the circle-walk input: a count n, then n pairs (count, value),
// each token a decimal integer of type T. Input that ends early or holds a
// non-number is refused with a message naming it; linear in the input, read
// in large blocks from the stream's buffer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <type_traits>
#include <vector>

#include "solvers/common/input_refusal.hpp"

namespace circle_walk {

template <class T>
struct WalkPairs {
    std::vector<T> a;  // counts
    std::vector<T> b;  // values
};

// Takes integers the way stream extraction does in the classic locale:
// white space skipped, an optional sign, decimal digits up to the first
// other character (left for the next read); no digits, or a value outside
// T, is a failure. Works on blocks of the stream buffer instead of one
// formatted extraction per number.
class IntegerReader {
public:
    explicit IntegerReader(std::istream& in) : buf_(in.rdbuf()) {}

    template <class T>
    bool read(T& x) {
        int c = peek();
        while (c == ' ' || (c >= '\t' && c <= '\r')) c = advance();
        bool negative = c == '-';
        if (c == '-' || c == '+') c = advance();
        if (c < '0' || c > '9') return false;
        // The magnitude, kept exact up to just past the largest T allows.
        using U = std::make_unsigned_t<T>;
        const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<U>::max() / 2) + negative;
        uint64_t magnitude = 0;
        bool too_large = false;
        // The digits within the block at hand, then in the next one if the
        // number runs on to its end.
        while (true) {
            const char* p = block_.data() + pos_;
            const char* end = block_.data() + end_;
            for (; p != end && static_cast<unsigned>(*p - '0') < 10; ++p) {
                uint64_t digit = static_cast<uint64_t>(*p - '0');
                too_large |= magnitude > (limit - digit) / 10;
                magnitude = too_large ? magnitude : magnitude * 10 + digit;
            }
            pos_ = static_cast<size_t>(p - block_.data());
            if (p != end || !refill()) break;
        }
        if (too_large) return false;
        x = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
        return true;
    }

private:
    int peek() {
        if (pos_ == end_ && !refill()) return -1;
        return static_cast<unsigned char>(block_[pos_]);
    }
    int advance() {
        ++pos_;
        return peek();
    }
    bool refill() {
        pos_ = 0;
        end_ = static_cast<size_t>(buf_->sgetn(block_.data(), static_cast<std::streamsize>(block_.size())));
        return end_ > 0;
    }

    std::streambuf* buf_;
    std::vector<char> block_ = std::vector<char>(1 << 16);
    size_t pos_ = 0, end_ = 0;
};

inline int32_t read_walk_count(IntegerReader& in, const char* program) {
    int32_t n = 0;
    if (!in.read(n)) solver_common::refuse_input(program, "expected the number of positions n (a 32-bit integer)");
    return n;
}

// Room for up to 2^24 pairs is set aside at once, so the lists are not
// copied while they grow; past that they grow while reading, so a large n
// with a short input fails on the missing numbers instead of on a huge
// allocation.
template <class T>
WalkPairs<T> read_walk_pairs(IntegerReader& in, int32_t n, const char* program) {
    WalkPairs<T> p;
    const size_t room = static_cast<size_t>(std::clamp(n, 0, 1 << 24));
    p.a.reserve(room);
    p.b.reserve(room);
    for (int32_t i = 0; i < n; ++i) {
        T a = 0, b = 0;
        if (!in.read(a) || !in.read(b)) solver_common::refuse_input(program, "expected n pairs of integers after n");
        p.a.push_back(a);
        p.b.push_back(b);
    }
    return p;
}

}  // namespace circle_walk
