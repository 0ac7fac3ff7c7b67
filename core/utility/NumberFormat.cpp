#include "core/utility/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "core/utility/Truncate.h"

namespace kav::Utility {

namespace {

constexpr std::array<std::string_view, 4> kSuffixes = {"K", "M", "B", "T"};
constexpr std::int32_t kLastSuffix = static_cast<std::int32_t>(kSuffixes.size()) - 1;

// `whole` in units of suffix i - 1 (ones for "K"). Built from integers, so the decimal point is "." in every locale.
std::string abbreviated(std::int64_t whole, std::int32_t i) {
    const std::int64_t tenths = whole / 100;  // tenths of a unit of suffix i, cut
    if (tenths >= 10000 && i < kLastSuffix) return abbreviated(tenths / 10, i + 1);
    std::string text = std::to_string(tenths / 10);
    if (tenths < 100 && tenths % 10 != 0) {
        if (tenths < 0 && tenths > -10) text = "-0";
        text += "." + std::to_string(std::abs(tenths % 10));
    }
    return text + std::string(kSuffixes[i]);
}

}  // namespace

std::string reduceNumber(std::int64_t n, std::int64_t limit) {
    return n > limit ? abbreviated(n, 0) : std::to_string(n);
}

std::string reducedNumber(double v, std::int32_t i) {
    return abbreviated(truncateToInt64(v), std::clamp<std::int32_t>(i, 0, kLastSuffix));
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace kav::Utility
