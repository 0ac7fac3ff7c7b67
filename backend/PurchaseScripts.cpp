/*
 * Turns a validated store order into what its pack contains, once per order. purchaseCatalogItem
 * checks the order against the player, the product and the earlier grants, lets the catalogue
 * choose one of three grant functions, and then marks the order as granted. Credits, offer flags
 * and the mark all go into the same player record, so they are stored together when it is saved.
 */
#include "backend/PurchaseScripts.h"

#include <algorithm>
#include <string>

#include "backend/CardRewards.h"
#include "backend/StoreOrders.h"
#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

// A refusal is an ordinary result that the game can read; the error path is kept for storage
// failures.
Json refused(std::string reason) { return Json{{"status", "refused"}, {"reason", std::move(reason)}}; }

std::string textArgument(const Json& argument, std::string_view name) {
    const Json* value = argument.is_object() ? findMember(argument, name) : nullptr;
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// True while no pack has been bought: the stored flag means the opposite, and a missing or
// non-boolean one counts as not bought.
bool firstPackPurchase(const Json& record) {
    const Json* extra = findMember(record, "extraData");
    const Json* bought = extra != nullptr ? findMember(*extra, "firstPackPurchase") : nullptr;
    return bought == nullptr || !bought->is_boolean() || !bought->get<bool>();
}

// Credits the amounts and names each given one in the result.
void credit(Json& record, Json& result, std::int64_t gems, std::int64_t cash, std::int64_t tickets) {
    for (auto [currency, key, amount] : {std::tuple{"GM", "gemsAdded", gems}, std::tuple{"CS", "cashAdded", cash},
                                         std::tuple{"TK", "ticketsAdded", tickets}}) {
        // An amount of 0 is neither credited nor named, so the game sees only the currencies the
        // pack gave.
        if (amount <= 0) continue;
        earn(record, currency, amount);
        result[key] = amount;
    }
}

void grantFeaturedPack(ScriptCall& call, const StorePack& pack, Json& result) {
    Json& record = call.player.record;
    // The extra diamonds are part of one sum: 500 and 50 extra are reported as 550.
    credit(record, result, pack.diamonds + pack.extraDiamonds, pack.cash, pack.tickets);
    Json& server = record["server"];
    if (pack.card > 0) {
        // Counts the cards given by featured packs and picks the next one by that number: a stored
        // 4 becomes 5, and card 5 is looked up.
        const std::int64_t cards = integerMember(server, "featuredPackCards") + 1;
        server["featuredPackCards"] = cards;
        result["cardReward"] = rewardCard(record, tableCard(call.cards, cards), call.cards);
    }
    Json& offer = server["featuredPack"];
    // The offer may have moved on to another pack since the order was made; that one must not be
    // marked as bought.
    if (offer.is_object() && offer.value("itemId", std::string()) == pack.itemId) offer["purchased"] = true;
    if (offer.is_object() && offer.contains("expirationDate"))
        result["remainingTime"] = std::max<std::int64_t>(0, integerMember(offer, "expirationDate") - call.nowMs);
}

void grantStarterPack(ScriptCall& call, const StorePack& pack, Json& result) {
    Json& record = call.player.record;
    credit(record, result, pack.diamonds, pack.cash, pack.tickets);
    Json& offer = record["server"]["starterPack"];
    if (offer.is_object()) offer["purchased"] = true;
}

void grantCurrencyPack(ScriptCall& call, const StorePack& pack, Json& result) {
    Json& record = call.player.record;
    // Read before the flag is set below. The first currency pack counts double, so 100 diamonds
    // become 200, and the same pack later gives 100.
    const std::int64_t factor = firstPackPurchase(record) ? 2 : 1;
    credit(record, result, pack.diamonds * factor, pack.cash * factor, pack.tickets * factor);
    record["extraData"]["firstPackPurchase"] = true;
}

}  // namespace

ScriptResult purchaseCatalogItem(ScriptCall& call) {
    const std::string itemId = textArgument(call.argument, "itemId");
    const std::string catalog = textArgument(call.argument, "catalog");
    const std::string orderId = textArgument(call.argument, "orderId");
    if (orderId.empty()) return refused("no order id");
    auto order = call.store.order(orderId);
    // A storage failure is an error and not a refusal, as it says nothing about the order.
    if (!order) return std::unexpected("purchaseCatalogItem: " + order.error());
    // An unknown order and another player's order get the same answer.
    if (!*order || (*order)->playFabId != call.player.playFabId) return refused("no such order of this player");
    if ((*order)->productId != itemId || (*order)->catalog != catalog) return refused("the order is of another product");
    // Has to come before any credit, since the grant functions do not look at the order
    // themselves.
    if (orderGranted(call.player.record, orderId)) return refused("the order was already granted");
    const StorePack* pack = call.storePacks.find(catalog, itemId);
    if (pack == nullptr) return refused("the product is not sold");
    Json result{{"status", "succeeded"}};
    if (catalog == StoreCatalogue::kFeaturedPacks)
        grantFeaturedPack(call, *pack, result);
    else if (catalog == StoreCatalogue::kStarterPacks)
        grantStarterPack(call, *pack, result);
    else
        grantCurrencyPack(call, *pack, result);
    // Reached only after a grant; the refusals above return first and leave the order open for a
    // later call.
    markOrderGranted(call.player.record, orderId);
    return result;
}

}  // namespace kav
