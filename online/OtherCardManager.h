#pragma once

#include <optional>

#include "core/player/CardInfo.h"
#include "core/player/MyCardInfo.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class GameManager;
class Image;
class Node;

// One card slot of another player's profile: the card's picture, or the empty look when there is none to show.
class OtherCardManager : public Behaviour {
public:
    explicit OtherCardManager(GameManager& game) : game_(game) {}

    void init(const CardInfo& info, MyCardInfo owned);
    void showCardDetail() {}
    bool filled() const { return cardInfo.has_value(); }

    Node* emptyContainer = nullptr;
    Node* defaultContainer = nullptr;
    Image* cardImage = nullptr;
    std::optional<CardInfo> cardInfo;
    MyCardInfo myCardInfo;

private:
    GameManager& game_;
};

}  // namespace kav
