/*
 * Measures, steps through and writes UTF-8, treating each malformed byte as a unit of its own so
 * that broken text can still be walked.
 */
#include "platform/ui/Utf8.h"

namespace kav {

namespace {
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

// The lead byte gives the expected length and the bytes after it must confirm it: C3 A9 gives 2,
// C3 alone gives 1.
std::size_t utf8SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t expected = lead < 0x80           ? 1
                                 : (lead >> 5) == 0x6  ? 2
                                 : (lead >> 4) == 0xE  ? 3
                                 : (lead >> 3) == 0x1E ? 4
                                                       : 1;
    if (expected > text.size()) return 1;
    for (std::size_t i = 1; i < expected; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[i]))) return 1;
    return expected;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    // The length is at least 1 here, so the loop always advances.
    for (std::size_t i = 0; i < text.size(); i += utf8SequenceLength(text.substr(i))) ++count;
    return count;
}

std::size_t utf8PreviousBoundary(std::string_view text, std::size_t position) {
    if (position == 0) return 0;
    std::size_t start = position - 1;
    while (start > 0 && position - start < 4 && isContinuation(static_cast<unsigned char>(text[start]))) --start;
    // The sequence found must end exactly at `position`; otherwise the last byte stands alone.
    // With 61 C3 A9 and position 3, start moves to 1, the length is 2, and 1 is returned.
    return utf8SequenceLength(text.substr(start)) == position - start ? start : position - 1;
}

void appendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // U+20AC becomes E2 82 AC.
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace kav
