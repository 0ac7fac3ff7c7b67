/*
 * Reads decimal integers regardless of locale, refusing leading spaces and plus signs.
 */
#include "story/data/WholeNumbers.h"

#include <charconv>

namespace kav {

std::optional<int> strictInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" yields 12 but stops early, so it is refused.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int lenientInt(std::string_view text) { return strictInt(text).value_or(0); }

}  // namespace kav
