#include "backend/CardScripts.h"

#include <string>

#include "backend/CardRewards.h"
#include "backend/PlayerGoals.h"
#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

Json refused(const std::string& why) { return Json{{"status", "failed"}, {"error", why}}; }

const Json* cardNamed(const CardTable& cards, const std::string& name) {
    for (const Json& card : cards.cards())
        if (textMember(card, "itemName") == name) return &card;
    return nullptr;
}

ScriptResult getAllCards(ScriptCall& call) {
    return Json{{"status", "succeeded"}, {"allCards", call.cards.byName()}, {"myCards", ownedCards(call.player.record)}};
}

// The full records of the cards named in a level-up's "unlockedCardList".
Json unlockedCardsInfo(const CardTable& cards, const Json& unlocked) {
    Json infos = Json::object();
    for (const auto& [name, info] : unlocked.items())
        if (const Json* card = cardNamed(cards, name)) infos[name] = *card;
    return infos;
}

// Sells one copy of the named card at the catalogue's price, from the level the card opens at; the level the
// client sends as "index" is not trusted.
ScriptResult addCardToPlayer(ScriptCall& call) {
    const Json* card = cardNamed(call.cards, textMember(call.argument, "cardName"));
    if (!card) return refused("there is no such card");
    Json& record = call.player.record;
    if (integerMember(record, "level", 1) < integerMember(*card, "lvlToUnlock"))
        return refused("the card opens at level " + std::to_string(integerMember(*card, "lvlToUnlock")));
    const auto& goals = goalTable();
    if (!goals) return std::unexpected("addCardToPlayer: " + goals.error());
    // Cash, with a shortfall bought with diamonds as the game's spending gate buys it; every other method is
    // paid in diamonds.
    const std::int64_t price = integerMember(*card, "price");
    const bool byCash = textMember(*card, "acquiredMethod") == "0";
    if (byCash) {
        if (!payCash(record, price, call.nowMs)) return refused("not enough cash or diamonds");
    } else {
        if (balance(record, "GM") < price) return refused("not enough diamonds");
        spend(record, "GM", price, call.nowMs);
    }

    Json result = rewardCard(record, *card, call.cards);
    result.erase("cardInfo");
    result["status"] = "succeeded";
    if (result.contains("unlockedCardList"))
        result["unlockedCardsInfo"] = unlockedCardsInfo(call.cards, result["unlockedCardList"]);
    if (advanceGoal(record, *goals, "card", byCash ? price : 0)) result["goalAchievedInfo"] = "card";
    return result;
}

}  // namespace

void addCardScripts(ScriptRegistry& registry) {
    registry.add("getAllCards", getAllCards);
    registry.add("addCardToPlayer", addCardToPlayer);
}

}  // namespace kav
