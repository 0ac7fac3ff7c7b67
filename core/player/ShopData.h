#pragma once

#include <string_view>
#include <vector>

#include "core/player/ShopItem.h"

namespace kav {

// The shop's catalogue, configured with the game (core/data/shopCatalogue.json), in display order.
struct ShopData {
    std::vector<ShopItem> diamondsItems;
    std::vector<ShopItem> ticketsItems;
    std::vector<ShopItem> startePackItems;
};

// The catalogue from its JSON text: {"diamondsItems": [item, ...], "ticketsItems": [...], "startePackItems": [...]},
// an item {"ItemId", "ItemClass", "DisplayName", "Description", "VirtualCurrencyPrices": {"RM"}, "CustomData":
// {"deal", "diamonds", "tickets", "cash", "discount"}}. What does not read is logged and left out.
ShopData readShopData(std::string_view text);

// The catalogue compiled into the game.
std::string_view shopCatalogue();

}  // namespace kav
