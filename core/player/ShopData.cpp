/*
 * Turns the catalogue's JSON text into three lists of packs. readShopData parses the text and has
 * readItems walk each list; readItem builds one pack, with readCustomData filling its nested part.
 * A failure costs as little as possible: unreadable text gives an empty catalogue, a missing list
 * stays empty, and a bad element is dropped alone.
 */
#include "core/player/ShopData.h"

#include <optional>
#include <string>

#include "core/player/PlayerRecordJson.h"
#include "platform/data/JsonBinder.h"
#include "platform/log/Log.h"

namespace kav {
namespace {

void readCustomData(const Json& object, ShopItemCustomData& data) {
    JsonBinder(object, "ShopItemCustomData")
        .field("deal", data.deal)
        .field("diamonds", data.diamonds)
        .field("tickets", data.tickets)
        .field("cash", data.cash)
        .field("discount", data.discount);
}

// Gives nullopt for a pack that must not enter the catalogue; other gaps leave the field at its
// default.
std::optional<ShopItem> readItem(const Json& object) {
    ShopItem item;
    JsonBinder binder(object, "ShopItem");
    binder.field("ItemId", item.ItemId)
        .field("ItemClass", item.ItemClass)
        .field("DisplayName", item.DisplayName)
        .field("Description", item.Description);
    // Without a price object RM stays 0, and the pack is still kept.
    if (auto prices = objectMember(binder, "VirtualCurrencyPrices"))
        JsonBinder(*prices, "VirtualCurrencyPrice").field("RM", item.VirtualCurrencyPrices.RM);
    if (auto custom = objectMember(binder, "CustomData")) readCustomData(*custom, item.oCustomData);
    // A pack without a product id could never be bought.
    if (item.ItemId.empty()) {
        Log::error("shop catalogue: an item without \"ItemId\" is left out");
        return std::nullopt;
    }
    return item;
}

std::vector<ShopItem> readItems(JsonBinder& binder, std::string_view name) {
    std::vector<ShopItem> items;
    const auto list = arrayMember(binder, name);
    if (!list) return items;
    // Elements are appended as they come, so the display order survives when one in between is
    // skipped.
    for (const Json& value : *list) {
        if (!value.is_object()) {
            binder.report(name, "array of objects");
            continue;
        }
        if (auto item = readItem(value)) items.push_back(std::move(*item));
    }
    return items;
}

}  // namespace

ShopData readShopData(std::string_view text) {
    ShopData data;
    const auto parsed = parseJson(text);
    // Malformed text and valid JSON of another shape, such as a bare array, both end here; error()
    // is read just in the first case, where there is no value.
    if (!parsed || !parsed->is_object()) {
        Log::error("shop catalogue: " + (parsed ? std::string("not a JSON object") : parsed.error()));
        return data;
    }
    JsonBinder binder(*parsed, "ShopData");
    data.diamondsItems = readItems(binder, "diamondsItems");
    data.ticketsItems = readItems(binder, "ticketsItems");
    data.startePackItems = readItems(binder, "startePackItems");
    return data;
}

}  // namespace kav
