#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Geometry.h"

namespace kav {

// A stock's logo as the panel draws it: its initial on a tile of its colour.
struct StockLogo {
    std::string initial;
    Color color;
};

// One of the five stocks of the market, as the panel lists it: its name, its row and logo.
struct StockInfo {
    std::string displayName;
    std::int32_t index = 0;
    StockLogo smallImage;
};

struct StockEntry {
    std::string_view key;
    std::string_view displayName;
    std::string_view initial;
    Color logo;
};

// The market's stocks in the order of their rows.
inline constexpr std::array<StockEntry, 5> kStockEntries{{
    {"GOOGLE_STOCKS", "ALPHABET-GOOGL", "G", Color::rgb(0x4285F4)},
    {"APPLE_STOCKS", "APPLE-AAPL", "A", Color::rgb(0x8E8E93)},
    {"MICROSOFT_STOCKS", "MICROSOFT-MSFT", "M", Color::rgb(0x00A4EF)},
    {"META_STOCKS", "META-FB", "F", Color::rgb(0x1877F2)},
    {"AMAZON_STOCKS", "AMAZON-AMZN", "a", Color::rgb(0xFF9900)},
}};

}  // namespace kav
