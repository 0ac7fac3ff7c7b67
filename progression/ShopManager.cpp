#include "progression/ShopManager.h"

#include <array>
#include <string>

#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/data/Preferences.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Node.h"
#include "progression/PlainPanel.h"

namespace kav {
namespace {

constexpr const char* kGemPackPrefix = "com.velmora.kav.diamonds.";
// The gems of each pack on sale, in display order.
constexpr std::array<int, 5> kGemPacks = {20, 60, 250, 550, 1500};

void listGemPacks(Node& panel) {
    for (const int gems : kGemPacks)
        addPlainLine(panel, kGemPackPrefix + std::to_string(gems), std::to_string(gems) + " Diamonds");
}

}  // namespace

void ShopManager::start() {
    init();
    IsLoaded = true;
}

void ShopManager::init() {
    // The shop is one section so far, so there is nowhere to scroll to; the request is spent all the same, so
    // that it does not move the next opening.
    game_.deleteFlag(STORE_POSITION);
    Preferences& preferences = game_.runtime().preferences();
    preferences.deleteKey(Utility::FEATURED_PACK_UNSEEN);
    preferences.deleteKey(Utility::STARTER_PACK_UNSEEN);
    game_.updateFooterBadge();
}

Node& buildShopPanel(Node& parent, GameManager& game) {
    Node& panel = buildPlainPanel(parent, "ShopPanel", "Shop");
    listGemPacks(panel);
    panel.add<ShopManager>(game);
    return panel;
}

}  // namespace kav
