#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

// Amounts on the real-estate screens stand in plain digits up to this, abbreviated above.
inline constexpr std::int64_t kEstateShownInFull = 9999;

// One property of real estate, configured with the game: its title (also its key in the player's holdings and the
// argument of the cloud scripts), its purchase price in cash (the base of its upgrade prices), its base daily
// revenue, its highest level, the player level from which it can be bought, and the name of its picture.
struct RealEstateData {
    std::string title;
    std::int32_t cost = 0;
    std::int32_t revenue = 0;
    std::int32_t maxLevel = 0;
    std::int32_t requiredLevel = 0;
    std::string sprite;
};

// The properties in the order the carousel shows them, read from `text` (moneygames/data/realEstates.json); an
// entry without a title is left out and logged.
std::vector<RealEstateData> readRealEstates(std::string_view text);

// The game's own list, read once.
const std::vector<RealEstateData>& realEstateCatalogue();

}  // namespace kav
