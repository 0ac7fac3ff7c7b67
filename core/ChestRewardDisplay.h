#pragma once

#include <cstdint>
#include <optional>

#include "core/ChestType.h"
#include "core/player/CardInfo.h"
#include "platform/ui/Behaviour.h"

namespace kav {

// The animated chest screen, as the game core opens it without knowing the screen's own folder: one screen a
// reward, which shows and counts the amounts the backend has already granted, then closes itself.
class ChestRewardDisplay : public Behaviour {
public:
    // A chest: the amounts, the card (none, or one with an empty name, is no card) and its social points.
    virtual void init(std::int32_t cash, std::int32_t gems, std::int32_t ticket, std::optional<CardInfo> card,
                      std::int32_t socialPoints, ChestType type, std::int32_t chCompleted) = 0;
    // A bought pack, drawn as a bag; note the order of the amounts.
    virtual void initBagAnimation(std::int32_t gems, std::int32_t cash, std::int32_t ticket,
                                  std::optional<CardInfo> card, std::int32_t socialPoints) = 0;
};

}  // namespace kav
