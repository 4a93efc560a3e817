// Runs a program's entry function in-process on a given standard input and
// captures what it writes: the harnesses call the solvers' and validators'
// own main() (compiled in under another name) without a process per input.
// Costs one copy of the input and of everything written.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace fuzz {

// What the exit hook (exit_hook.hpp) throws in place of ending the process.
struct ExitCalled {
    int status;
};

struct ConsoleRun {
    int status = 0;
    std::string out;
    std::string err;
};

// Swaps the buffers of std::cin, std::cout and std::cerr for string buffers
// while it lives. The first swap comes after the streams were unsynchronised
// once: a later sync_with_stdio(false) from the program is then a no-op and
// does not replace the swapped buffers.
class ConsoleCapture {
public:
    explicit ConsoleCapture(std::string input) : in_(std::move(input)) {
        static const bool unsynced = (std::ios::sync_with_stdio(false), true);
        (void)unsynced;
        old_in_ = std::cin.rdbuf(&in_);
        old_out_ = std::cout.rdbuf(&out_);
        old_err_ = std::cerr.rdbuf(&err_);
        clear_states();
    }
    ~ConsoleCapture() {
        std::cin.rdbuf(old_in_);
        std::cout.rdbuf(old_out_);
        std::cerr.rdbuf(old_err_);
        clear_states();
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }

private:
    // A program that failed to read leaves failbit on std::cin; the next run
    // must start from clean streams, as a fresh process would.
    static void clear_states() {
        std::cin.clear();
        std::cout.clear();
        std::cerr.clear();
        std::cin.tie(&std::cout);
        std::cout.tie(nullptr);
    }

    std::stringbuf in_;
    std::stringbuf out_;
    std::stringbuf err_;
    std::streambuf* old_in_;
    std::streambuf* old_out_;
    std::streambuf* old_err_;
};

// Runs entry() (a renamed main) on the input. An exit through the hook ends
// the run with its status, as it would end the process.
template <class Entry>
ConsoleRun run_console(Entry entry, std::string input) {
    ConsoleRun run;
    ConsoleCapture capture(std::move(input));
    try {
        run.status = entry();
    } catch (const ExitCalled& called) {
        run.status = called.status;
    }
    run.out = capture.out();
    run.err = capture.err();
    return run;
}

}  // namespace fuzz
