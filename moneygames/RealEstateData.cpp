/*
 * Reads the property list from JSON text and keeps the game's own copy for the whole run. Bad text
 * or a missing array is logged and gives an empty list, so callers must cope with no properties.
 */
#include "moneygames/RealEstateData.h"

#include "platform/data/Json.h"
#include "platform/data/JsonBinder.h"
#include "platform/log/Log.h"

namespace kav {

std::string_view realEstateCatalogueText();  // moneygames/data/realEstates.json

std::vector<RealEstateData> readRealEstates(std::string_view text) {
    std::vector<RealEstateData> properties;
    const auto parsed = parseJson(text);
    // Points into `parsed`, which therefore has to stay alive through the loop below.
    const Json* list = parsed ? findMember(*parsed, "realEstates") : nullptr;
    if (list == nullptr || !list->is_array()) {
        Log::error("real-estate list: " + (parsed ? std::string("no \"realEstates\" array") : parsed.error()));
        return properties;
    }
    for (const Json& entry : *list) {
        // An entry that isn't an object is skipped without a log line.
        if (!entry.is_object()) continue;
        RealEstateData property;
        JsonBinder(entry, "RealEstateData")
            .field("title", property.title)
            .field("cost", property.cost)
            .field("revenue", property.revenue)
            .field("maxLevel", property.maxLevel)
            .field("requiredLevel", property.requiredLevel)
            .field("sprite", property.sprite);
        // Without a title no script could name it.
        if (property.title.empty()) {
            Log::error("real-estate list: a property without \"title\" is left out");
            continue;
        }
        properties.push_back(std::move(property));
    }
    return properties;
}

const std::vector<RealEstateData>& realEstateCatalogue() {
    // Built on the first call and never changed after, so references to its entries stay valid.
    static const std::vector<RealEstateData> properties = readRealEstates(realEstateCatalogueText());
    return properties;
}

}  // namespace kav
