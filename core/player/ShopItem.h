#pragma once

#include <string>

#include "core/player/ShopItemCustomData.h"
#include "core/player/VirtualCurrencyPrice.h"

namespace kav {

// One pack of the shop's catalogue.
struct ShopItem {
    std::string ItemId;     // the store product id, such as "com.velmora.kav.diamonds.20"
    std::string ItemClass;  // "simpleItemDiamonds" or "simpleItemTickets" for currency packs
    std::string DisplayName;
    std::string Description;
    VirtualCurrencyPrice VirtualCurrencyPrices;
    ShopItemCustomData oCustomData;
    std::string catalog;  // set by the shop when it builds the pack's tile
};

}  // namespace kav
