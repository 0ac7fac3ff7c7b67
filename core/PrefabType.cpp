/*
 * Turns a panel kind into text in two ways, as the kind's own name and as the name of its panel.
 * Both functions return string literals, so the result stays valid and is not to be freed.
 */
#include "core/PrefabType.h"

namespace kav {

// The switch has no default, so a compiler can warn when a new kind is left out. A value outside
// the enum, such as a cast integer, ends up as "NONE".
const char* prefabTypeName(PrefabType type) {
    switch (type) {
        case PrefabType::NONE: return "NONE";
        case PrefabType::LIBRARY: return "LIBRARY";
        case PrefabType::STORIES: return "STORIES";
        case PrefabType::INVESTMENTS: return "INVESTMENTS";
        case PrefabType::CRYPTOMINING: return "CRYPTOMINING";
        case PrefabType::REAL_ESTATE: return "REAL_ESTATE";
        case PrefabType::CARDS: return "CARDS";
        case PrefabType::SP500: return "SP500";
        case PrefabType::INSTANT_TRADING: return "INSTANT_TRADING";
        case PrefabType::ACHIEVEMENT: return "ACHIEVEMENT";
        case PrefabType::SHOP: return "SHOP";
        case PrefabType::WELCOME_PAGE: return "WELCOME_PAGE";
        case PrefabType::UPLIFT: return "UPLIFT";
        case PrefabType::LEADERBOARD: return "LEADERBOARD";
    }
    return "NONE";
}

// The panel name cannot be derived from the kind's name: SP500 maps to "StockMarketPanel".
const char* prefabName(PrefabType type) {
    switch (type) {
        case PrefabType::LIBRARY: return "LibraryPanel";
        case PrefabType::STORIES: return "StoriesPanel";
        case PrefabType::INVESTMENTS: return "InvestmentsPanel";
        case PrefabType::CRYPTOMINING: return "CryptoMiningPanel";
        case PrefabType::REAL_ESTATE: return "RealEstatePanel";
        case PrefabType::CARDS: return "CardsPanel";
        case PrefabType::SP500: return "StockMarketPanel";
        case PrefabType::INSTANT_TRADING: return "InstantTradingPanel";
        case PrefabType::ACHIEVEMENT: return "AchievementPanel";
        case PrefabType::SHOP: return "ShopPanel";
        case PrefabType::WELCOME_PAGE: return "WelcomePagePanel";
        case PrefabType::UPLIFT: return "UpliftPanel";
        case PrefabType::LEADERBOARD: return "LeaderboardPanel";
        // NONE has no panel and yields an empty string, so callers should test for that before
        // looking a panel up.
        case PrefabType::NONE: break;
    }
    return "";
}

}  // namespace kav
