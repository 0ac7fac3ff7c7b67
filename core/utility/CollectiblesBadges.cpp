/*
 * Counts newly received cards per group in the preferences. Each change reads the whole map,
 * alters it in memory and passes it to store, which writes it back and has the footer redrawn.
 * Groups are keyed by the card type with an "s", and the counts inside by item name.
 */
#include "core/utility/CollectiblesBadges.h"

#include <climits>
#include <optional>

#include "core/utility/TextFormat.h"
#include "platform/log/Log.h"

namespace kav::Utility {
namespace {

// All or nothing: one group whose counts do not read rejects the whole stored value.
std::optional<CollectiblesBadges> badgesFrom(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    CollectiblesBadges badges;
    for (const auto& [group, cards] : value.items()) {
        auto counts = countsFrom(cards);
        if (!counts) return std::nullopt;
        badges[group] = std::move(*counts);
    }
    return badges;
}

void countCard(CollectiblesBadges& badges, std::string_view type, const std::string& itemName) {
    // Both lookups create what is missing, so the first "Good" card opens the group "Goods" with a
    // count of 0, raised to 1 below.
    int& count = badges[std::string(type) + "s"][itemName];
    // Stops at the maximum, since overflowing a signed int is undefined.
    if (count < INT_MAX) ++count;
}

// No badges leave no key behind.
void store(Preferences& preferences, const CollectiblesBadges& badges, const std::function<void()>& refreshFooter) {
    if (badges.empty())
        preferences.deleteKey(COLLECTIBLES_BADGES);
    else
        storeJson(preferences, COLLECTIBLES_BADGES, Json(badges));
    // Comes after the write so that a callback reading the preferences finds the new badges. An
    // empty function is skipped, as calling it would throw.
    if (refreshFooter) refreshFooter();
}

}  // namespace

CollectiblesBadges readCollectiblesBadges(const Preferences& preferences) {
    return readStoredJson<CollectiblesBadges>(preferences, COLLECTIBLES_BADGES, badgesFrom);
}

void addCardToCollectiblesBadge(Preferences& preferences, const CardInfo& card,
                                const std::function<void()>& refreshFooter) {
    CollectiblesBadges badges = readCollectiblesBadges(preferences);
    countCard(badges, card.type, card.itemName);
    store(preferences, badges, refreshFooter);
}

// Each entry adds one to its item's count, whatever else its object holds. If `cards` is no
// object, nothing is counted, but the badges are still stored and the footer refreshed.
void addCardsToCollectiblesBadge(Preferences& preferences, const Json& cards,
                                 const std::function<void()>& refreshFooter) {
    CollectiblesBadges badges = readCollectiblesBadges(preferences);
    if (cards.is_object()) {
        for (const auto& [itemName, info] : cards.items()) {
            const Json* type = info.is_object() ? findMember(info, "type") : nullptr;
            if (type && type->is_string() && !type->get_ref<const std::string&>().empty())
                countCard(badges, type->get_ref<const std::string&>(), itemName);
            else
                Log::warning("card \"" + itemName + "\" has no type; it gets no badge");
        }
    }
    store(preferences, badges, refreshFooter);
}

void removeCollectiblesBadge(Preferences& preferences, std::string_view type,
                             const std::function<void()>& refreshFooter) {
    CollectiblesBadges badges = readCollectiblesBadges(preferences);
    // Here `type` is the group's name with the "s", unlike the card type given when adding. An
    // absent group changes nothing; removing the last one makes store delete the key.
    badges.erase(firstLetterCapital(type));
    store(preferences, badges, refreshFooter);
}

}  // namespace kav::Utility
