/*
 * Builds the full starting account of a new player in memory, without storing it. The record is
 * filled from fixed balances, the story catalogue and the creation time. Times that run from
 * joining use the same `nowMs`, so they start together. The login then adds the identity and
 * inserts the account.
 */
#include "backend/NewPlayer.h"

#include "backend/LoyaltyCalendar.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

// Keyed by story id, so a story's state can be looked up directly, while the covers below are a
// list in catalogue order.
Json storiesOf(const StoryCatalogue& catalogue) {
    Json states = Json::object();
    for (const CatalogueStory& story : catalogue.stories()) states[story.storyId] = initialStoryState(story);
    return states;
}

Json featuredCoversOf(const StoryCatalogue& catalogue) {
    Json covers = Json::array();
    for (const CatalogueStory& story : catalogue.stories()) covers.push_back(featuredCover(story));
    return covers;
}

// What only the server reads: the running recharge, the free chest (ready at once), the loyalty calendar (from the
// next day).
Json serverPart(std::int64_t nowMs) {
    // Members left out here carry meaning: no "starterPack" or "featuredPack" reads as a locked
    // offer, and no "tradingBid" as no trade to settle. The loyalty day is a calendar day, not 24
    // hours: a player who joins at 23:59 UTC can get the first reward a minute later.
    return {{"ticketsRechargeFrom", nowMs},
            {"chestReadyAt", nowMs},
            {"loyaltyDay", utcDay(nowMs)}};
}

Json newRecord(const StoryCatalogue& catalogue, std::int64_t nowMs, const std::string& firstStory,
               bool storyRewardsByChest) {
    // Nested braces of name and value pairs become JSON objects. Empty ones are written as
    // Json::object(), because empty braces would give null. The instant-trading state has the same
    // shape that tradingInfo restores when it is missing.
    return {{"level", 1},
            {"socialPoints", 0},
            {"virtualCurrency", {{"CS", 5000}, {"GM", 20}, {"TK", kTicketsMax}}},
            {"dailyAdReward", 1},
            {"dailyIncome", 0},
            {"unlockedCardList", Json::object()},
            {"storyChoices", Json::object()},
            {"CharacterNames", Json::object()},
            {"storyCharacterChoices", Json::object()},
            {"storyCharacterVariations", Json::object()},
            {"storiesState", storiesOf(catalogue)},
            {"currentStoryId", firstStory},
            {"cryptoInfo",
             {{"etherumPrice", 1800}, {"facilityLevel", 1}, {"cryptoAmount", 0.0}, {"lastTimeCollected", nowMs}}},
            {"realEstateInfo", {{"totalDailyRevenue", 0}, {"assets", Json::object()}, {"goalAchievedInfo", ""}}},
            {"instantTradingInfo", {{"dailyTradingSessionCount", 0}, {"adChance", true}}},
            {"playerSex", ""},
            {"extraData", {{"firstPackPurchase", false}}},
            {"storiesFeaturedCover", featuredCoversOf(catalogue)},
            // The login id of an earlier game of this player's, which the settings offer to restore: a new player
            // has none.
            {"restorableId", ""},
            {"upliftInfo", {{"dailyUpliftSessionCount", 0}, {"adChance", true}}},
            {"chaptersCompleted", 0},
            {"getStoryRewardsByChest", storyRewardsByChest},
            {"displayNameChosen", false},
            {"storyOnBoardingLink", catalogue.onboardingLink()},
            {"server", serverPart(nowMs)}};
}

}  // namespace

// Sets no display name and no login identity: createPlayer adds the identity before the insert,
// and postCreationService may take the name later.
Account newAccount(std::string playFabId, const StoryCatalogue& catalogue, std::int64_t nowMs,
                   const std::string& firstStory, bool storyRewardsByChest) {
    Account account;
    account.playFabId = std::move(playFabId);
    account.createdMs = nowMs;
    account.record = newRecord(catalogue, nowMs, firstStory, storyRewardsByChest);
    return account;
}

}  // namespace kav
