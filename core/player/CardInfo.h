#pragma once

#include <cstdint>
#include <string>

namespace kav {

// One card of the catalogue, as the backend describes it; field names are the JSON keys.
struct CardInfo {
    std::int32_t lvlToUnlock = 0;  // player level from which the card can be bought
    std::string itemName;          // the card's identity: its key in every map of cards
    std::int32_t maxNumber = 0;    // copies in circulation; sets the rarity band
    std::int64_t price = 0;        // of one copy, in the currency named by acquiredMethod
    std::string type;              // "Good", "Experience" or "Donation"
    std::int32_t socialPoint = 0;  // social points of one copy
    std::int32_t cardIndex = 0;    // position of the card's picture in the picture table
    std::string subType;
    std::string acquiredMethod;  // "0": paid with cash, "1": with diamonds
};

}  // namespace kav
