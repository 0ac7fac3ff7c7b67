/*
 * Reads the property list from JSON and computes the prices and revenues that grow with a
 * property's level. Parsing keeps the order of the list and rejects the whole table at the first
 * bad or repeated entry. The embedded table is parsed on first use, and the outcome, table or
 * error, is kept for later calls.
 */
#include "backend/RealEstateTable.h"

#include <cmath>
#include <limits>

#include "backend/EmbeddedData.h"
#include "backend/StoryRecord.h"
#include "platform/data/Json.h"

namespace kav {
namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// A missing, non-positive or too large number becomes 0, which readProperty then reports as an
// error.
std::int32_t positiveMember(const Json& property, std::string_view name) {
    const std::int64_t value = integerMember(property, name, 0);
    return value > 0 && value <= kInt32Max ? static_cast<std::int32_t>(value) : 0;
}

std::expected<RealEstateProperty, std::string> readProperty(const Json& entry) {
    RealEstateProperty property{textMember(entry, "title"),
                                textMember(entry, "type"),
                                positiveMember(entry, "cost"),
                                positiveMember(entry, "revenue"),
                                positiveMember(entry, "maxLevel"),
                                positiveMember(entry, "requiredLevel")};
    if (property.title.empty()) return std::unexpected("a property has no title");
    if (property.cost == 0 || property.revenue == 0 || property.maxLevel == 0 || property.requiredLevel == 0)
        return std::unexpected("\"" + property.title + "\" needs a cost, revenue, maxLevel and requiredLevel above 0");
    return property;
}

// Past what a 64-bit integer holds, the amount stays at its largest.
std::int64_t truncated(float value) {
    // The negated comparison also catches NaN. The bound lies just below 2^63 (about 9.22e18),
    // since casting a float beyond the integer's range is undefined.
    if (!(value < 9.2e18f)) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(value);
}

}  // namespace

std::expected<RealEstateTable, std::string> RealEstateTable::parse(std::string_view text) {
    auto document = parseJson(text);
    if (!document) return std::unexpected("real-estate table: " + document.error());
    const Json* entries = findMember(*document, "properties");
    if (!entries || !entries->is_array() || entries->empty())
        return std::unexpected("real-estate table: no \"properties\" list");
    RealEstateTable table;
    for (const Json& entry : *entries) {
        auto property = readProperty(entry);
        if (!property) return std::unexpected("real-estate table: " + property.error());
        // Titles are the keys of a player's holdings, so two entries with the same title would
        // share one holding.
        if (table.find(property->title)) return std::unexpected("real-estate table: \"" + property->title + "\" twice");
        table.properties_.push_back(std::move(*property));
    }
    return table;
}

const RealEstateProperty* RealEstateTable::find(std::string_view title) const {
    for (const RealEstateProperty& property : properties_)
        if (property.title == title) return &property;
    return nullptr;
}

const std::expected<RealEstateTable, std::string>& realEstateTable() {
    static const std::expected<RealEstateTable, std::string> table = RealEstateTable::parse(realEstateTableText());
    return table;
}

std::int64_t estateUpgradeCost(std::int32_t level, std::int32_t cost) {
    // `level` is widened before the subtraction so that it cannot overflow. A cost of 1000 gives
    // about 1440 at level 3.
    return truncated(std::pow(1.2f, static_cast<float>(std::int64_t{level} - 1)) * static_cast<float>(cost));
}

std::int64_t estateDailyRevenue(std::int32_t level, std::int32_t revenue) {
    // Equals the sum 1 + 1.1 + 1.1^2 + ... with `level` terms, times the base. A revenue of 100
    // gives about 210 at level 2 and 331 at level 3.
    return truncated((std::pow(1.1f, static_cast<float>(level)) - 1.0f) / 0.1f * static_cast<float>(revenue));
}

}  // namespace kav
