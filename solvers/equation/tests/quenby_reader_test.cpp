// The reference's reader takes a seekable stream (a test file) in one piece
// and anything else in chunks: both ways must read the same equation, and
// refuse the same texts with the same message.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "solvers/equation/quenby_reader.hpp"

namespace {

// A stream buffer over a text that cannot seek, as a pipe.
class PipeBuffer : public std::streambuf {
public:
    explicit PipeBuffer(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

private:
    std::string text_;
};

// The read equation, or the refusal's message, as one printable string.
std::string read_as_text(std::istream& in) {
    try {
        eqsolve::EquationTest test = eqsolve::read_equation(in);
        std::ostringstream shown;
        for (size_t i = 0; i < test.blocks.size(); ++i) {
            shown << "[" << test.first_positions[i] << ":";
            for (int64_t x : test.blocks[i]) shown << " " << x;
            shown << "]";
        }
        shown << " = " << test.value;
        return shown.str();
    } catch (const eqsolve::InputError& error) {
        return std::string("refused: ") + error.what();
    }
}

TEST(QuenbyReader, FileAndPipeReadTheSame) {
    const std::string long_block = [] {
        std::string text = "7";
        for (int i = 0; i < 100000; ++i) text += " * 1000000006";
        return text + " + 3 = 5\n";
    }();
    const std::vector<std::string> texts = {
        "1 * 2 + 3 = 5\n", "0 = 0", "  12 *3  +  4 * 5 * 6 + 7 = 1000000006\n\n", "1 x 2 y 3 + 4 = 9\n",
        "1 ** 2 + 3 = 4\n", "1 + + 2 = 3\n", "1 * 2 + 3", "1 * 2 + 3 =", "1 * abc = 2\n", "1000000007 = 1\n",
        "", "   \n", "5 = 5 trailing words\n", "****************************** 1 = 1\n", long_block,
    };
    for (const std::string& text : texts) {
        std::istringstream file(text);
        PipeBuffer pipe_buffer(text);
        std::istream pipe(&pipe_buffer);
        std::string from_file = read_as_text(file), from_pipe = read_as_text(pipe);
        EXPECT_EQ(from_pipe, from_file) << text.substr(0, 60);
    }
    EXPECT_EQ("[1: 1 2][3: 3] = 5", [] {
        std::istringstream in("1 * 2 + 3 = 5\n");
        return read_as_text(in);
    }());
}

TEST(QuenbyReader, ReadsFromWhereTheStreamStands) {
    std::istringstream in("ignored 4 * 5 = 20\n");
    std::string skipped;
    in >> skipped;
    EXPECT_EQ("[1: 4 5] = 20", read_as_text(in));
}

}  // namespace
