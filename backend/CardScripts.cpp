#include "backend/CardScripts.h"

#include <string>

#include "backend/CardRewards.h"
#include "backend/DiamondRate.h"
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
    Json all = Json::object();
    for (const Json& card : call.cards.cards()) all[card["itemName"].get<std::string>()] = card;
    const Json* server = findMember(call.player.record, "server");
    const Json* mine = server ? findMember(*server, "myCards") : nullptr;
    return Json{{"status", "succeeded"}, {"allCards", std::move(all)}, {"myCards", mine ? *mine : Json::object()}};
}

// What one copy costs the player now: cash, with a shortfall sold for diamonds as the game's payment check sells
// it, or diamonds (every method but cash).
struct Payment {
    std::int64_t cash = 0;
    std::int64_t diamonds = 0;
    std::int64_t cashBought = 0;
};

std::expected<Payment, std::string> priceOf(const Json& record, const Json& card) {
    const std::int64_t price = integerMember(card, "price");
    if (textMember(card, "acquiredMethod") != "0") {
        if (balance(record, "GM") < price) return std::unexpected("not enough diamonds");
        return Payment{.diamonds = price};
    }
    const std::int64_t shortfall = price - balance(record, "CS");
    if (shortfall <= 0) return Payment{.cash = price};
    const std::int64_t diamonds = diamondsForCash(record, shortfall);
    if (balance(record, "GM") < diamonds) return std::unexpected("not enough cash or diamonds");
    return Payment{.cash = price, .diamonds = diamonds, .cashBought = diamonds * cashPerDiamond(record)};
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
    const auto payment = priceOf(record, *card);
    if (!payment) return refused(payment.error());
    const auto& goals = goalTable();
    if (!goals) return std::unexpected("addCardToPlayer: " + goals.error());
    if (payment->cashBought > 0) earn(record, "CS", payment->cashBought);
    if (payment->diamonds > 0) spend(record, "GM", payment->diamonds, call.nowMs);
    if (payment->cash > 0) spend(record, "CS", payment->cash, call.nowMs);

    Json result = rewardCard(record, *card, call.cards);
    result.erase("cardInfo");
    result["status"] = "succeeded";
    if (result.contains("unlockedCardList"))
        result["unlockedCardsInfo"] = unlockedCardsInfo(call.cards, result["unlockedCardList"]);
    if (advanceGoal(record, *goals, "card", payment->cash)) result["goalAchievedInfo"] = "card";
    return result;
}

}  // namespace

void addCardScripts(ScriptRegistry& registry) {
    registry.add("getAllCards", getAllCards);
    registry.add("addCardToPlayer", addCardToPlayer);
}

}  // namespace kav
