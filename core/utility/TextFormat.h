#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/Geometry.h"

namespace kav::Utility {

// Lower case with the first character upper case: "hELLO wORLD" -> "Hello world". Only ASCII letters change.
std::string firstLetterCapital(std::string_view text);
// The text with its ASCII letters in upper or lower case; other bytes stay.
std::string toUpperAscii(std::string_view text);
std::string toLowerAscii(std::string_view text);
// Six hexadecimal digits without "#" ("AEAEAE") as a colour with alpha `a`; nullopt for any other text.
std::optional<Color> HexToColor(std::string_view hex, std::uint8_t a);
// Red, green and blue as six upper-case hexadecimal digits; alpha is left out.
std::string ColorToHex(Color color);
// Every space becomes "%20".
std::string replaceSpaceInString(std::string_view text);
// The bytes of `text` in a random order (Fisher-Yates). Meant for ASCII text.
std::string shuffle(std::string_view text, std::mt19937& random);
// Position for `key` in the ascending `sorted`: the index of the first element not below it, one further when that
// element equals `key`; -1 when every element is below `key`.
std::int32_t binaryInsert(std::int32_t key, std::span<const std::int32_t> sorted);

}  // namespace kav::Utility
