// Case tables: one file per program, one case per entry, checked byte for
// byte. An entry reads
//
//   case: two numbers in two blocks
//   args: -n 5 "-sm=X"          (optional; bare or quoted words)
//   in:   "2 + 3 = 14\n"        (optional; several quoted pieces join)
//   out:  "YES\n" "2\n" "1 9\n" "2 5\n"
//   err:  "l <= r"              (optional; must appear in standard error;
//                                {program} stands for the program's name)
//   status: 0                   (optional; a number or "nonzero"; default 0)
//
// Quoted text knows the escapes \n \t \r \\ \" and \xHH. A missing "out:"
// expects empty standard output. Lines starting with '#' are comments, and
// a field may be repeated to continue its text on the next line.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Case {
    std::string name;
    int line = 0;                      // where the entry starts in its file
    std::vector<std::string> args;
    std::string input;
    std::string output;
    std::optional<std::string> err_contains;
    std::optional<int> status = 0;     // empty: any non-zero status
};

// Throws std::runtime_error naming the line of the first syntax error.
std::vector<Case> parse_case_table(const std::string& text);

// The placeholder that lets one table serve several programs.
inline constexpr const char* PROGRAM_PLACEHOLDER = "{program}";

// text with every PROGRAM_PLACEHOLDER replaced by the program's file name
// (the last part of its path).
std::string with_program_name(const std::string& text, const std::string& program_path);
