#pragma once

#include <cstdint>
#include <optional>

#include "core/player/CardInfo.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class GameManager;
class Image;
class Node;
class Text;
struct RewardPictures;

// A plain, tap-driven chest popup: the first tap opens the chest, each later one shows the next reward (cash,
// gems, tickets, a card) and credits the currency shown before it; after the last the popup credits what is
// still shown and goes. No flow of the game opens it at present.
class ChestManager : public Behaviour {
public:
    explicit ChestManager(GameManager& game) : game_(game) {}

    Node* chestImage = nullptr;
    Node* cashRewardContainer = nullptr;
    Text* cashRewardText = nullptr;
    Node* gemsRewardContainer = nullptr;
    Text* gemsRewardText = nullptr;
    Node* ticketRewardContainer = nullptr;
    Text* ticketRewardText = nullptr;
    Node* cardRewardContainer = nullptr;  // shows the card's picture and name
    Node* chestOpened = nullptr;
    std::int32_t cashValue = 0;
    std::int32_t gemsValue = 0;
    std::int32_t ticketValue = 0;
    CardInfo cardInfo;  // a reward only with a level to unlock above 0
    bool opened = false;
    bool cashOpened = false;
    bool gemsOpened = false;
    bool ticketOpened = false;
    bool cardOpened = false;

    void init(std::int32_t cash, std::int32_t gems, std::int32_t ticket, std::optional<CardInfo> card);
    // The popup's tap.
    void moveNext();

private:
    // Credits and hides every currency reward still shown.
    void creditShown();
    void showCard();

    GameManager& game_;
};

// "ChestPopup": the simple chest popup over the game, its whole area one tap target.
Node& buildChestPopup(Node& parent, GameManager& game, const RewardPictures& pictures);

}  // namespace kav
