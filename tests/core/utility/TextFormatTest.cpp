/*
 * Checks the text helpers against tables of input and expected output: capitalizing, colors to and
 * from hex, escaping spaces, shuffling and finding an insert position. The shuffles draw from a
 * random engine that the test passes in, and fixed seeds make those runs repeatable.
 */
#include "core/utility/TextFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kav::Utility {
namespace {

TEST(TextFormat, FirstLetterCapital) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"x", "X"},
        {"hELLO wORLD", "Hello world"},
        {"1ABC", "1abc"},
        {"\xC3\xA9"
         "COLE",
         "\xC3\xA9"
         "cole"},  // non-ASCII bytes are left as they are
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(firstLetterCapital(text), expected) << text;
}

TEST(TextFormat, HexToColorReadsSixDigits) {
    struct Case {
        const char* hex;
        std::uint8_t alpha;
        std::optional<Color> color;
    };
    // Digits are read in either case and alpha is passed through, so 1a2B3c with 128 gives 26, 43,
    // 60, 128. Length alone is not enough of a check: 00 000 and +1FFFF have six characters but
    // not six hex digits.
    const Case cases[] = {
        {"FFFFFF", 255, Color{255, 255, 255, 255}},
        {"AEAEAE", 255, Color{174, 174, 174, 255}},
        {"1a2B3c", 128, Color{0x1A, 0x2B, 0x3C, 128}},
        {"000000", 0, Color{0, 0, 0, 0}},
        {"", 255, std::nullopt},
        {"FFFFF", 255, std::nullopt},
        {"FFFFFFF", 255, std::nullopt},
        {"#FFFFF", 255, std::nullopt},
        {"GG0000", 255, std::nullopt},
        {"00 000", 255, std::nullopt},
        {"+1FFFF", 255, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(HexToColor(c.hex, c.alpha), c.color) << c.hex;
}

TEST(TextFormat, ColorToHexWritesUpperCaseWithoutAlpha) {
    EXPECT_EQ(ColorToHex(Color{0x1A, 0x2B, 0x3C, 7}), "1A2B3C");
    EXPECT_EQ(ColorToHex(Color{0, 0, 0, 255}), "000000");
    EXPECT_EQ(ColorToHex(*HexToColor("aeaeae", 255)), "AEAEAE");
}

TEST(TextFormat, ReplaceSpaceInString) {
    EXPECT_EQ(replaceSpaceInString("a b  c "), "a%20b%20%20c%20");
    EXPECT_EQ(replaceSpaceInString("none"), "none");
    EXPECT_EQ(replaceSpaceInString(""), "");
}

TEST(TextFormat, ShuffleIsASeededPermutation) {
    std::mt19937 first(7);
    std::mt19937 second(7);
    const std::string text = "Player_12345";
    const std::string shuffled = shuffle(text, first);
    // Both engines start from seed 7 and have drawn for the same text once, so the two orders must
    // match.
    EXPECT_EQ(shuffle(text, second), shuffled);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, text));
    EXPECT_EQ(shuffle("", first), "");
    EXPECT_EQ(shuffle("a", first), "a");
}

TEST(TextFormat, ShuffleReachesEveryOrderEvenly) {
    // A pass that never lets a character stay in place, or that picks from the whole text at every step, fails this.
    std::mt19937 random(2024);
    std::map<std::string, int> counts;
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i) ++counts[shuffle("abc", random)];
    ASSERT_EQ(counts.size(), 6u);
    // Each of the 6 orders is expected 1000 times with a standard deviation of about 29, so 150
    // leaves roughly five deviations of room.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, kDraws / 6, 150) << order;
}

TEST(TextFormat, BinaryInsert) {
    const std::vector<std::int32_t> sorted = {1, 3, 5, 7};
    // The index is that of the first element greater than the key, so 3 gives 2, just after its
    // equal. The last element, 7, gives 4, the size, but a larger key gives -1.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {1, 1}, {3, 2}, {4, 2}, {6, 3}, {7, 4}, {8, -1}};
    for (const auto& [key, index] : cases) EXPECT_EQ(binaryInsert(key, sorted), index) << key;
    EXPECT_EQ(binaryInsert(5, {}), -1);
}

}  // namespace
}  // namespace kav::Utility
