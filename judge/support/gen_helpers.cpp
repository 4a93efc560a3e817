// Generator helpers; see gen_helpers.hpp.
#include "judge/support/gen_helpers.hpp"

#include <stdexcept>

namespace judge {

// Draws and option choices that stop the generator by throwing std::runtime_error, through require
// or directly, when a range is empty or a word is not allowed.
int64_t draw(int64_t lo, int64_t hi) {
    require(lo <= hi, "empty range " + std::to_string(lo) + ".." + std::to_string(hi));
    return gen::rnd.next(lo, hi);
}

std::string choice_option(const char* name, std::initializer_list<const char*> allowed) {
    std::string value = word_option(name, *allowed.begin());
    std::string list;
    size_t index = 0;
    for (const char* word : allowed) {
        if (value == word) return value;
        // Joins the words for the message: a, b and c become "a, b or c".
        list += (index == 0 ? "" : index + 1 == allowed.size() ? " or " : ", ") + std::string(word);
        ++index;
    }
    throw std::runtime_error(std::string(name) + " must be " + list);
}

void require(bool condition, const std::string& message) {
    if (!condition) throw std::runtime_error(message);
}

}  // namespace judge
