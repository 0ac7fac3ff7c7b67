/*
 * Turns a card into a reward: picks it by its position in the table, then writes its effects into
 * the player's record. The old level has to be read before the new one is stored, because the pair
 * bounds both the unlocked cards and the pack offers reported for a level-up.
 */
#include "backend/CardRewards.h"

#include <algorithm>
#include <limits>
#include <string>

#include "backend/LevelFormula.h"
#include "backend/PackOffers.h"
#include "backend/StoryRecord.h"

namespace kav {
namespace {

// The range leaves out `fromLevel` and includes `toLevel`: a rise from 3 to 5 lists the cards
// opening at 4 and 5, not those already open at 3.
Json unlockedBetween(const CardTable& cards, std::int64_t fromLevel, std::int64_t toLevel) {
    Json unlocked = Json::object();
    for (const Json& card : cards.cards()) {
        const std::int64_t opensAt = integerMember(card, "lvlToUnlock", 0);
        if (opensAt > fromLevel && opensAt <= toLevel)
            unlocked[card["itemName"].get<std::string>()] = {{"type", card.value("type", "")},
                                                             {"subType", card.value("subType", "")}};
    }
    return unlocked;
}

// Indexing creates "server", "myCards" and the card's entry when they are absent. A missing
// "number" counts as 0, so the first copy stores 1.
void addCopy(Json& record, const Json& card) {
    Json& copies = record["server"]["myCards"][card["itemName"].get<std::string>()];
    copies["number"] = integerMember(copies, "number", 0) + 1;
}

}  // namespace

const Json& onboardingCard(const CardTable& cards) { return cards.cards().front(); }

const Json& tableCard(const CardTable& cards, std::int64_t n) {
    const auto count = static_cast<std::int64_t>(cards.cards().size());
    // The second remainder brings a negative `n` into range: with 10 cards, 12 gives position 2
    // and -1 gives position 9. The table must hold at least one card, which CardTable::parse
    // checks.
    return cards.cards()[static_cast<std::size_t>(((n % count) + count) % count)];
}

Json rewardCard(Json& record, const Json& card, const CardTable& cards) {
    const std::int64_t points = cardSocialPoints(card);
    const std::int64_t levelBefore = integerMember(record, "level", 1);
    const std::int64_t total = std::min<std::int64_t>(integerMember(record, "socialPoints", 0) + points,
                                                      std::numeric_limits<std::int32_t>::max());
    // Points that cross several thresholds at once raise the level past all of them; a level is never taken away.
    const std::int64_t level = std::max<std::int64_t>(levelBefore, levelOfSocialPoints(total));
    record["socialPoints"] = total;
    record["level"] = level;
    addCopy(record, card);
    Json reward = {{"cardInfo", card}, {"socialPointsReward", points}};
    if (level > levelBefore) {
        reward["levelup"] = true;
        reward["unlockedCardList"] = unlockedBetween(cards, levelBefore, level);
        reward["levelupData"] = Json::object();
        addOfferUnlocks(record, levelBefore, level, reward["levelupData"]);
    }
    return reward;
}

}  // namespace kav
