#include "backend/LoginScripts.h"

#include "backend/CardRewards.h"
#include "backend/ContentFiles.h"
#include "backend/CryptoFacility.h"
#include "backend/DisplayName.h"
#include "backend/LoyaltyCalendar.h"
#include "backend/PackOffers.h"
#include "backend/PlayerResult.h"
#include "backend/PushReward.h"
#include "backend/RealEstateScripts.h"

namespace kav {
namespace {

// The result tells the facility's ether and price of now, and no property income unless getPlayer pays it.
Json answeredResult(ScriptCall& call) {
    settleMining(call.player.record, call.nowMs);
    Json result = playerResult(call.player, call.nowMs);
    result["realEstateInfo"] = unpaidRealEstateInfo(call.player.record);
    makeContentAddressesAbsolute(result, call.contentBase);
    return result;
}

// The onboarding's card, given once. The game plays the onboarding without asking the server, and its tutorial ends
// pointing at the investments tab, which opens at level 2: so the card comes before the onboarding, in the player
// result the game starts from.
void giveOnboardingCard(ScriptCall& call) {
    Json& server = call.player.record["server"];
    if (server.value("onboardingRewarded", false)) return;
    server["onboardingRewarded"] = true;
    rewardCard(call.player.record, onboardingCard(call.cards), call.cards);
}

// A new player's first script: takes the guest name when the player has no name yet and the name is
// free, gives the onboarding's card, then answers the whole player result.
ScriptResult postCreationService(ScriptCall& call) {
    const Json* name = findMember(call.argument, "playerName");
    if (!name || !name->is_string()) return std::unexpected("postCreationService needs a \"playerName\" text");
    const std::string wanted = name->get<std::string>();
    if (call.player.displayName.empty() && checkDisplayName(call.store, wanted, call.player.playFabId))
        call.player.displayName = wanted;
    giveOnboardingCard(call);
    noteVisit(call.player.record, call.nowMs);
    return answeredResult(call);
}

// Stories and chapters added to the catalogue since the player's last visit join the record first, and the pack
// offers the player's level has earned open when no script opened them (they come as new). The day's first visit
// gets the loyalty reward and a day of the properties' income, credited before the game shows them. That result
// tells the balances, points and level from before: the game's loyalty chest and income popup count the rewards
// into them, and end where the record is.
ScriptResult getPlayer(ScriptCall& call) {
    Json& record = call.player.record;
    catchUpWithCatalogue(record, call.catalogue);
    noteVisit(record, call.nowMs);
    const OpenedOffers opened = openEarnedOffers(record, call.nowMs, call.storePacks);
    Json result = answeredResult(call);
    if (opened.starter) result["starterPackCatalog"]["new"] = true;
    if (opened.featured) result["featuredPackInfo"]["new"] = true;
    if (const std::optional<Json> loyalty = grantLoyaltyReward(record, call.nowMs, call.cards)) result.update(*loyalty);
    if (std::optional<Json> income = payRealEstateIncome(record, call.nowMs)) result["realEstateInfo"] = *income;
    return result;
}

ScriptResult makePlayerInternalDataPublic(ScriptCall&) { return Json{{"status", "succeeded"}}; }

}  // namespace

void addLoginScripts(ScriptRegistry& registry) {
    registry.add("postCreationService", postCreationService);
    registry.add("getPlayer", getPlayer);
    registry.add("makePlayerInternalDataPublic", makePlayerInternalDataPublic);
}

}  // namespace kav
