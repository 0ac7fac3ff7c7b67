#pragma once

#include "core/HomePanel.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class GameManager;
class Node;

// The shop panel in its least form: a page titled "Shop" listing the gem packs, with no purchases yet. It
// already clears what opening the shop clears: the section request and the footer's unseen-pack badge.
class ShopManager : public HomePanel, public SingleInstance<ShopManager> {
public:
    explicit ShopManager(GameManager& game) : SingleInstance(this, "shop panels"), game_(game) {}

    void start() override;

    // Prepares the shop; runs on its first frame and again when its tab is pressed while it is open.
    void init();
    void tabPressedAgain() override { init(); }

private:
    GameManager& game_;
};

// "ShopPanel", registered as the panel of the shop.
Node& buildShopPanel(Node& parent, GameManager& game);

}  // namespace kav
