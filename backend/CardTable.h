#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace kav {

// The cards the stand-in gives, in the order of the game's card picture table: each entry is the card's record as
// the game reads it ("itemName", "type", "maxNumber", "socialPoint", "cardIndex", "lvlToUnlock", "price", "subType",
// "acquiredMethod").
class CardTable {
public:
    // A table whose cards all have a name, whose names differ and whose "cardIndex" is the card's position.
    static std::expected<CardTable, std::string> parse(std::string_view text);

    const std::vector<Json>& cards() const { return cards_; }
    // Every card keyed by its name, the catalogue's form on the wire.
    Json byName() const;

private:
    std::vector<Json> cards_;
};

std::int64_t cardSocialPoints(const Json& card);
// The copies a player's record holds, keyed by card name; an empty object when it holds none.
Json ownedCards(const Json& record);

}  // namespace kav
