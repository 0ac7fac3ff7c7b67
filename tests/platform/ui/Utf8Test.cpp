/*
 * Checks the UTF-8 helpers that measure the first code point, count code points and step back to
 * the previous start. Well-formed and malformed text share one table.
 */
#include "platform/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace kav {
namespace {

TEST(Utf8, CountsAndStepsBackOverCodePoints) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t firstLength;  // bytes of the first code point
        std::size_t length;       // code points
        std::size_t lastStart;    // where the last code point starts
    };
    // In the malformed rows each stray or incomplete byte counts as one code point of length 1, so
    // "a" with two bytes of a cut three-byte sequence has length 3. The lead byte stands in its
    // own literal because "ab" would otherwise be read as more hex digits.
    const Case cases[] = {
        {"empty", "", 0, 0, 0},
        {"ascii", "abc", 1, 3, 2},
        {"two bytes", "é", 2, 1, 0},
        {"three bytes", "a€", 1, 2, 1},
        {"four bytes", "a😀", 1, 2, 1},
        {"four bytes first", "😀b", 4, 2, 4},
        {"stray continuation", "a\x80", 1, 2, 1},
        {"truncated sequence", "a\xE2\x82", 1, 3, 2},
        {"lead byte without continuation",
         "\xE2"
         "ab",
         1, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8SequenceLength(c.text), c.firstLength);
        EXPECT_EQ(utf8Length(c.text), c.length);
        EXPECT_EQ(utf8PreviousBoundary(c.text, c.text.size()), c.lastStart);
    }
}

TEST(Utf8, PreviousBoundaryFromTheMiddle) {
    const std::string text = "a€😀b";  // code points start at 0, 1, 4 and 8
    EXPECT_EQ(utf8PreviousBoundary(text, 8), 4u);
    EXPECT_EQ(utf8PreviousBoundary(text, 4), 1u);
    EXPECT_EQ(utf8PreviousBoundary(text, 1), 0u);
    // At the start there is nothing to step over, so the result stays 0 instead of wrapping below
    // zero.
    EXPECT_EQ(utf8PreviousBoundary(text, 0), 0u);
}

}  // namespace
}  // namespace kav
