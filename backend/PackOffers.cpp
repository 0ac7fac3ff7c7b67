/*
 * Opens the timed starter and featured pack offers and describes them for the client. An opened
 * offer lives in the record's "server" part with its expiry time, and the time left is worked out
 * anew for each answer. The starter pack opens once per player, while featured packs follow one
 * another through the store's products. Offers open either on a visit, through openEarnedOffers,
 * or by the two unlock scripts; both ways share the same helpers and look for an existing offer
 * first.
 */
#include "backend/PackOffers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "backend/StoryRecord.h"

namespace kav {
namespace {

constexpr std::int64_t kHourMs = 3600 * 1000;
constexpr const char* kStarterPackItems[] = {"com.velmora.kav.starterpack.1", "com.velmora.kav.starterpack.2",
                                             "com.velmora.kav.starterpack.3"};

// Looks without creating anything, unlike indexing with []. That matters because an absent member
// means the offer was never opened.
const Json* serverMember(const Json& record, std::string_view name) {
    const Json* server = findMember(record, "server");
    return server != nullptr ? findMember(*server, name) : nullptr;
}

// Never negative: an offer that ended 2000 ms ago has 0 left, which the callers read as expired.
std::int64_t remainingOf(const Json& offer, std::int64_t nowMs) {
    return std::max<std::int64_t>(0, integerMember(offer, "expirationDate") - nowMs);
}

std::int64_t levelOf(const Json& record) { return integerMember(record, "level", 1); }

// Overwrites whatever is stored, so callers must first make sure there is no starter pack, or its
// time would start again and its purchase be forgotten.
Json openStarterPack(Json& record, std::int64_t nowMs) {
    Json info = {{"itemIds", Json::array()},
                 {"expirationDate", nowMs + kStarterPackHours * kHourMs},
                 {"purchased", false},
                 {"expired", false}};
    for (const char* item : kStarterPackItems) info["itemIds"].push_back(item);
    record["server"]["starterPack"] = info;
    return info;
}

// The featured pack that runs now, if one does: bought or not, it stays until its time is up.
const Json* runningFeaturedPack(const Json& record, std::int64_t nowMs) {
    const Json* pack = serverMember(record, "featuredPack");
    // At the exact expiry time nothing is left, so the pack no longer runs.
    return pack != nullptr && remainingOf(*pack, nowMs) > 0 ? pack : nullptr;
}

// The next featured product of the rotation, from now for kFeaturedPackHours.
std::optional<Json> openNextFeaturedPack(Json& record, std::int64_t nowMs, const StoreCatalogue& store) {
    const std::vector<StorePack> products = store.packs(StoreCatalogue::kFeaturedPacks);
    if (products.empty()) return std::nullopt;
    Json& server = record["server"];
    const std::int64_t opened = integerMember(server, "featuredPacksOpened");
    // The count of packs opened so far walks the list and wraps: with 3 products, counts 0, 1, 2,
    // 3 pick products 0, 1, 2, 0. The empty list was ruled out above, so the remainder is defined.
    const StorePack& product = products[static_cast<std::size_t>(opened) % products.size()];
    // The product's contents are copied into the record, so a running offer keeps them even if the
    // catalogue changes.
    Json pack = {{"expirationDate", nowMs + kFeaturedPackHours * kHourMs},
                 {"purchased", false},
                 {"itemId", product.itemId},
                 {"card", product.card},
                 {"cash", product.cash},
                 {"diamonds", product.diamonds},
                 {"extraDiamonds", product.extraDiamonds},
                 {"tickets", product.tickets}};
    server["featuredPacksOpened"] = opened + 1;
    server["featuredPack"] = pack;
    return pack;
}

Json offer(const char* infoName, const Json& info, std::int64_t remaining, bool isNew) {
    return {{"status", "succeeded"}, {"expirationRemainingTime", remaining}, {"new", isNew}, {infoName, info}};
}

}  // namespace

// Only announces the offers in the level-up data; opening them is left to the other functions. A
// jump over the offer's level counts: for an offer at level 5, going from 3 to 6 reaches it, going
// from 5 to 6 does not.
void addOfferUnlocks(const Json& record, std::int64_t levelBefore, std::int64_t level, Json& levelupData) {
    const auto reaches = [&](int offerLevel) { return levelBefore < offerLevel && level >= offerLevel; };
    if (reaches(kStarterPackLevel) && serverMember(record, "starterPack") == nullptr)
        levelupData["unlockStarterPack"] = "1";
    if (reaches(kFeaturedPackLevel) && serverMember(record, "featuredPack") == nullptr)
        levelupData["unlockFeaturedPack"] = "1";
}

// The starter check asks whether the pack was ever opened, the featured one whether a pack is
// running now. So an ended starter offer stays closed, while an ended featured pack makes room for
// the next. With no featured products in the store, `featured` stays false.
OpenedOffers openEarnedOffers(Json& record, std::int64_t nowMs, const StoreCatalogue& store) {
    OpenedOffers opened;
    if (levelOf(record) >= kStarterPackLevel && serverMember(record, "starterPack") == nullptr) {
        openStarterPack(record, nowMs);
        opened.starter = true;
    }
    // One offer shows at a time: a featured pack due with a new starter offer waits for the next visit.
    if (!opened.starter && levelOf(record) >= kFeaturedPackLevel && runningFeaturedPack(record, nowMs) == nullptr)
        opened.featured = openNextFeaturedPack(record, nowMs, store).has_value();
    return opened;
}

Json starterPackCatalog(const Json& record, std::int64_t nowMs, bool isNew) {
    const Json* pack = serverMember(record, "starterPack");
    if (pack == nullptr) return {{"status", "locked"}};
    // A copy, because "expired" is worked out for this answer and the stored record stays
    // untouched.
    Json info = *pack;
    const std::int64_t remaining = remainingOf(info, nowMs);
    info["expired"] = remaining == 0;
    return offer("starterPackInfo", info, remaining, isNew);
}

// A pack whose time is up is still described, with 0 remaining, until the next one replaces it.
Json featuredPackMember(const Json& record, std::int64_t nowMs, bool isNew) {
    const Json* pack = serverMember(record, "featuredPack");
    if (pack == nullptr) return {{"status", "locked"}};
    return offer("featuredPackInfo", *pack, remainingOf(*pack, nowMs), isNew);
}

ScriptResult unlockStarterpack(ScriptCall& call) {
    Json& record = call.player.record;
    // An expired or bought pack also counts as unlocked, so calling again cannot restart the
    // offer.
    if (serverMember(record, "starterPack") != nullptr) return Json{{"status", "alreadyUnlocked"}};
    const Json info = openStarterPack(record, call.nowMs);
    return Json{
        {"status", "succeeded"}, {"expirationRemainingTime", remainingOf(info, call.nowMs)}, {"starterPackInfo", info}};
}

ScriptResult unlockFeaturedPack(ScriptCall& call) {
    Json& record = call.player.record;
    // Answering the running pack as not new keeps repeated calls from moving the rotation on or
    // extending the time.
    if (const Json* running = runningFeaturedPack(record, call.nowMs))
        return offer("featuredPackInfo", *running, remainingOf(*running, call.nowMs), false);
    const std::optional<Json> pack = openNextFeaturedPack(record, call.nowMs, call.storePacks);
    if (!pack) return std::unexpected("unlockFeaturedPack: the store catalogue has no featured products");
    return offer("featuredPackInfo", *pack, remainingOf(*pack, call.nowMs), true);
}

}  // namespace kav
