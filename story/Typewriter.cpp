/*
 * Builds growing prefixes of a line: "abcde" at 2 gives "ab", "abcd", "abcde", "abcde". `perStep`
 * must be at least 1.
 */
#include "story/Typewriter.h"

#include "platform/ui/Utf8.h"

namespace kav {

std::vector<std::string> typewriterSteps(std::string_view text, int perStep) {
    std::vector<std::string> steps;
    std::size_t end = 0;
    while (end < text.size()) {
        for (int i = 0; i < perStep && end < text.size(); ++i) end += utf8SequenceLength(text.substr(end));
        steps.emplace_back(text.substr(0, end));
    }
    steps.emplace_back(text);
    return steps;
}

}  // namespace kav
