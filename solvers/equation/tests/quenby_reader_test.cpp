// The reference's reader takes its input in chunks through a buffer, from a
// file (which also tells it how many numbers to make room for) or a pipe:
// both must read the same equation and refuse the same texts with the same
// message, whatever falls on a chunk's edge.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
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
        for (size_t i = 0; i < test.block_count(); ++i) {
            shown << "[" << test.position(i, 0) << ":";
            for (int64_t x : test.block(i)) shown << " " << x;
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

// Texts far longer than one chunk, with what they must read as.
TEST(QuenbyReader, TokensAcrossTheBufferEdgesReadWhole) {
    std::vector<std::pair<std::string, std::string>> cases;
    // A number at every offset of a chunk's edge: the padding shifts them.
    for (int padding = 0; padding < 12; ++padding) {
        std::string text(static_cast<size_t>(padding), ' '), expected = "[1:";
        for (int i = 0; i < 30000; ++i) {
            text += "123456789 * ";
            expected += " 123456789";
        }
        cases.push_back({text + "5 = 7\n", expected + " 5] = 7"});
    }
    const std::string zeros(300000, '0'), letters(300000, 'x');
    cases.push_back({zeros + "5 = " + zeros + "\n", "[1: 5] = 0"});                       // a number longer than a chunk
    cases.push_back({"1 " + letters + " 2 + 3 = 4", "[1: 1 2][3: 3] = 4"});               // a word longer than a chunk
    cases.push_back({"1 + " + letters + " = 4", "refused: expected a number, found \"" + letters + "\""});
    cases.push_back({"1 + -" + zeros + "1 = 4", "refused: a number -" + zeros + "1 is outside 0..1000000006"});
    cases.push_back({"12345678901234567890123 = 1", "refused: a number 12345678901234567890123 is outside 0..1000000006"});
    cases.push_back({"1000000006 = -0", "[1: 1000000006] = 0"});
    for (const auto& [text, expected] : cases) {
        std::istringstream file(text);
        PipeBuffer pipe_buffer(text);
        std::istream pipe(&pipe_buffer);
        EXPECT_EQ(expected, read_as_text(file)) << text.substr(0, 60);
        EXPECT_EQ(expected, read_as_text(pipe)) << text.substr(0, 60);
    }
}

TEST(QuenbyReader, ReadsFromWhereTheStreamStands) {
    std::istringstream in("ignored 4 * 5 = 20\n");
    std::string skipped;
    in >> skipped;
    EXPECT_EQ("[1: 4 5] = 20", read_as_text(in));
}

}  // namespace
