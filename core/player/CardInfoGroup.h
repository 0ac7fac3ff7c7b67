#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/player/CardInfo.h"
#include "core/player/MyCardInfo.h"

namespace kav {

// A card with the player's copies: a catalogue cell, a ranked owned card or a rewarded card.
struct CardInfoGroup {
    CardInfoGroup() = default;
    CardInfoGroup(CardInfo card, MyCardInfo copies, std::string subType)
        : cardInfo(std::move(card)), myCard(copies), cardSubType(std::move(subType)) {}

    std::optional<CardInfo> cardInfo;  // absent in a padding cell or when no card was won
    MyCardInfo myCard;
    std::string cardSubType;
    bool isEmpty = false;                 // a padding cell of the catalogue grid
    std::int32_t socialPointsReward = 0;  // social points a rewarded card brings
};

}  // namespace kav
