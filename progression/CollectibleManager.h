#pragma once

#include <cstdint>
#include <memory>

#include "core/CloudScriptCallInfo.h"
#include "core/player/CardInfoGroup.h"
#include "platform/data/Sprite.h"
#include "platform/sched/Routine.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/Geometry.h"

namespace kav {

class DragEventRedirecter;
class GameManager;
class Image;
class Node;
class Text;
struct RewardPictures;

// One card view: a cell of the catalogue's grid, the copy of a cell in the card popup (from which the card is
// bought), or a card a chest gave.
class CollectibleManager : public Behaviour {
public:
    explicit CollectibleManager(GameManager& game) : game_(game) {}

    // A catalogue cell of `data`, at `index` of its category's list; `parent` is the category's grid.
    void init(const CardInfoGroup& data, Node& parent, std::int32_t index, bool isNew);
    // A tap on the view.
    void showCardInfo();
    // Turns the view into the popup's copy.
    void showPopupInfo();
    void showCardAsReward(const CardInfo& cardInfo);
    // Buys one copy of the card through the spending gate and "addCardToPlayer".
    Routine addCard();

    Text* numberText = nullptr;  // its parent is the owned-count group
    Text* priceText = nullptr;
    Text* titleText = nullptr;
    Image* collectibleImage = nullptr;
    Node* contentContainer = nullptr;
    Image* background = nullptr;
    Color cardColorImage[2] = {};
    Color emptyCardImage;
    Color disabledImage;
    Node* priceContainer = nullptr;
    Node* numberContainer = nullptr;
    Node* newBadge = nullptr;
    Node* cashIcon = nullptr;
    Node* gemsIcon = nullptr;
    DragEventRedirecter* dragRedirect = nullptr;

    CardInfoGroup currentData;
    std::int32_t currentIndex = 0;
    bool isPopup = false;
    bool fromRewards = false;

private:
    // A purchase on its way to the backend: the cell it was made from and what the gate left to take.
    struct Purchase {
        CardInfoGroup data;
        std::int32_t index = 0;
        std::int64_t gemsToConsume = 0;
        std::int64_t cashToConsume = 0;
    };

    void showPicture(const CardInfo& card);
    void showLocked(const CardInfo& card);
    void showBuyable(const CardInfo& card, bool isNew);
    static void onPurchase(GameManager& game, const Purchase& purchase, const CloudScriptResult& result);

    GameManager& game_;
};

// A card view under `parent`, the look of a catalogue cell.
Node& buildCollectibleCell(Node& parent, GameManager& game, const RewardPictures& pictures);

}  // namespace kav
