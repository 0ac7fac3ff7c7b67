#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kav {

// Length in bytes of the code point that starts `text` (1 for a stray or truncated byte).
std::size_t utf8SequenceLength(std::string_view text);
// Number of code points.
std::size_t utf8Length(std::string_view text);
// The start of the code point that ends just before byte `position`.
std::size_t utf8PreviousBoundary(std::string_view text, std::size_t position);
// Appends the UTF-8 bytes of `codePoint`.
void appendUtf8(std::string& text, char32_t codePoint);

}  // namespace kav
