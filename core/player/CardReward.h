#pragma once

#include <cstdint>
#include <optional>

#include "core/player/CardInfo.h"
#include "platform/data/Json.h"
#include "platform/data/TextMap.h"

namespace kav {

// A card handed out by a chest, a bag or a loyalty day, with what its social points unlocked when they raised
// the player's level.
struct CardReward {
    std::optional<CardInfo> card;  // none without "cardInfo"
    std::int32_t socialPoints = 0;
    std::optional<Json> unlockedCardList;  // card name to its texts; read only with "levelup"
    std::optional<TextMap> levelupData;    // the level-up's follow-ups; read only with "levelup"
};

// The backend's card reward object, or its JSON text. Null, text that is no object, or an object without
// "cardInfo" is no card; members of the wrong type are logged and left out.
CardReward readCardReward(const Json& object);

}  // namespace kav
