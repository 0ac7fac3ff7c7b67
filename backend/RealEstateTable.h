#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

// One property the stand-in sells: its price in cash (the base of its upgrade prices), its base daily revenue, its
// highest level and the player level from which it is sold.
struct RealEstateProperty {
    std::string title;
    std::string type;
    std::int32_t cost = 0;
    std::int32_t revenue = 0;
    std::int32_t maxLevel = 0;
    std::int32_t requiredLevel = 0;
};

// The properties, in the order the game lists them (backend/data/realEstates.json).
class RealEstateTable {
public:
    // A table whose properties all have a title, whose titles differ and whose numbers are above 0.
    static std::expected<RealEstateTable, std::string> parse(std::string_view text);

    const std::vector<RealEstateProperty>& properties() const { return properties_; }
    // nullptr for a title the table does not hold.
    const RealEstateProperty* find(std::string_view title) const;

private:
    std::vector<RealEstateProperty> properties_;
};

// The table built into the stand-in, read once; the scripts that need it fail with the error when it is broken.
const std::expected<RealEstateTable, std::string>& realEstateTable();

// In single precision and cut toward zero, as the game works out the amounts it shows, so both say the same:
// the price of reaching `level` (cost x 1.2^(level - 1)) and a property's daily revenue at `level`
// (((1.1^level - 1) / 0.1) x revenue; level 1 gives the base revenue).
std::int64_t estateUpgradeCost(std::int32_t level, std::int32_t cost);
std::int64_t estateDailyRevenue(std::int32_t level, std::int32_t revenue);

}  // namespace kav
