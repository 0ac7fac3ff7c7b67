/*
 * Converts text byte by byte, for letter case, hexadecimal colours, escaped spaces and shuffling,
 * and finds positions in sorted numbers. The case functions change only ASCII letters, so
 * multi-byte UTF-8 sequences come through them intact. HexToColor and ColorToHex mirror each
 * other, except that alpha is not in the text and has to come from the caller.
 */
#include "core/utility/TextFormat.h"

#include <algorithm>
#include <utility>

namespace kav::Utility {

namespace {

// ASCII only and independent of the C locale.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::optional<std::uint8_t> hexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    const char lower = lowerAscii(c);
    if (lower >= 'a' && lower <= 'f') return static_cast<std::uint8_t>(lower - 'a' + 10);
    return std::nullopt;
}

// Indexes both characters without a length check, so callers must pass at least two; HexToColor
// ensures it by testing for six first. "AE" gives 10 * 16 + 14 = 174.
std::optional<std::uint8_t> hexByte(std::string_view twoDigits) {
    const auto high = hexDigit(twoDigits[0]);
    const auto low = hexDigit(twoDigits[1]);
    if (!high || !low) return std::nullopt;
    return static_cast<std::uint8_t>(*high * 16 + *low);
}

// Both halves are written even when the high one is 0, so 7 becomes "07" and a colour keeps its
// six digits.
void appendHexByte(std::string& text, std::uint8_t byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
}

}  // namespace

std::string toUpperAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), upperAscii);
    return result;
}

std::string toLowerAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lowerAscii);
    return result;
}

std::string firstLetterCapital(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lowerAscii);
    if (!result.empty()) result[0] = upperAscii(result[0]);
    return result;
}

std::optional<Color> HexToColor(std::string_view hex, std::uint8_t a) {
    if (hex.size() != 6) return std::nullopt;
    const auto r = hexByte(hex.substr(0, 2));
    const auto g = hexByte(hex.substr(2, 2));
    const auto b = hexByte(hex.substr(4, 2));
    if (!r || !g || !b) return std::nullopt;
    return Color{*r, *g, *b, a};
}

std::string ColorToHex(Color color) {
    std::string text;
    for (std::uint8_t channel : {color.r, color.g, color.b}) appendHexByte(text, channel);
    return text;
}

std::string replaceSpaceInString(std::string_view text) {
    std::string result;
    for (char c : text) {
        if (c == ' ')
            result += "%20";
        else
            result += c;
    }
    return result;
}

std::string shuffle(std::string_view text, std::mt19937& random) {
    std::string result(text);
    // The test reads i before the decrement, so the body runs from size - 1 down to 1, and not at
    // all for empty or one-character text. The range includes i itself, which lets a byte stay
    // where it is.
    for (std::size_t i = result.size(); i-- > 1;) {
        std::uniform_int_distribution<std::size_t> pick(0, i);
        std::swap(result[i], result[pick(random)]);
    }
    return result;
}

// In {10, 20, 30}, key 15 gives 1, key 20 gives 2 and key 31 gives -1; an empty span also gives
// -1. With repeated elements the result lies just after the first equal one.
std::int32_t binaryInsert(std::int32_t key, std::span<const std::int32_t> sorted) {
    const auto found = std::ranges::lower_bound(sorted, key);
    if (found == sorted.end()) return -1;
    const auto index = static_cast<std::int32_t>(found - sorted.begin());
    return *found == key ? index + 1 : index;
}

}  // namespace kav::Utility
