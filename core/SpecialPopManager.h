#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/player/ShopItem.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class GameManager;
class Node;
class Text;

// The offer popup, with two faces: the starter offer (three packs of diamonds, tickets and cash at a discount,
// bought with real money, one purchase per player) and the featured pack (claimed in the shop). The game manager
// shows it and opens a face with the time the offer has left; the end time is written once, when the face opens.
class SpecialPopManager : public Behaviour {
public:
    // The popup is made before the game manager, and handed it next.
    void setGameManager(GameManager& game) { game_ = &game; }

    Text* starterTimerText = nullptr;
    Text* featuredTimerText = nullptr;
    Node* starterPacksHolder = nullptr;  // the three pack cells, children 0, 1, 2
    Node* starterPackPanel = nullptr;
    Node* featuredPackPanel = nullptr;

    // `remainingSeconds` is in milliseconds. A cell without a pack is hidden.
    void initStarterPop(const std::vector<ShopItem>& packs, std::int64_t remainingSeconds);
    // The featured face shows the player record's featured pack; `type` is not read.
    void initFeaturedPop(const std::string& type, std::int64_t remainingSeconds);
    // Buys starter pack number `index` (1 to 3) through the store.
    void initiateStarterpackPurchase(int index);
    void claimFeaturedInShop();
    void close();

private:
    void fillStarterCell(Node& cell, const ShopItem& pack);
    void fillFeaturedContents();

    GameManager* game_ = nullptr;
};

// "SpecialPop", built inactive at SortingOrders::popup over a backdrop that takes every tap behind it, with the
// SpecialPopManager on it. Children by index:
//   SpecialPop
//     [0] StarterPackPanel   Title, Subtitle, Timer, Packs ([0..2] Pack cells), Close
//     [1] FeaturedPackPanel  Title, Subtitle, Timer, Contents (Diamonds, Cash, Tickets, Cards), Claim, Close
// A pack cell's children: [0] Discount, [1] Diamonds, [2] Tickets, [3] Cash, [4] Price (each with its Value
// text), [5] Buy.
Node& buildSpecialPop(Node& parent);

}  // namespace kav
