// Reading the circle-walk input: a count n, then n pairs (count, value),
// each token a decimal integer of type T taken by stream extraction.
// Input that ends early or holds a non-number stops the program with a
// message naming it; linear in the input.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <vector>

template <class T>
struct walk_pairs {
    std::vector<T> a;  // counts
    std::vector<T> b;  // values
};

[[noreturn]] inline void stop_on_input(const char* program, const char* what) {
    std::cerr << program << ": " << what << "\n";
    std::exit(1);
}

inline int32_t read_walk_count(std::istream& in, const char* program) {
    int32_t n = 0;
    if (!(in >> n)) stop_on_input(program, "expected the number of positions n (a 32-bit integer)");
    return n;
}

// Grows the lists while reading, so a large n with a short input fails on
// the missing numbers instead of on a huge allocation.
template <class T>
walk_pairs<T> read_walk_pairs(std::istream& in, int32_t n, const char* program) {
    walk_pairs<T> p;
    for (int32_t i = 0; i < n; ++i) {
        T a = 0, b = 0;
        if (!(in >> a >> b)) stop_on_input(program, "expected n pairs of integers after n");
        p.a.push_back(a);
        p.b.push_back(b);
    }
    return p;
}
