#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kav::Utility {

// n in full (no grouping) up to `limit`, abbreviated by reducedNumber above it.
std::string reduceNumber(std::int64_t n, std::int64_t limit);
// v in thousands with suffix i of "K", "M", "B", "T", moving up a suffix per 1000: cut (not rounded) to one
// decimal below 10 of a unit, whole above. Amounts past the "T" range stay in "T".
std::string reducedNumber(double v, std::int32_t i);
// A whole decimal number that is the whole text (an optional "-", then digits); nullopt for anything else.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

}  // namespace kav::Utility
