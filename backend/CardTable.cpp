/*
 * Reads the card catalogue from JSON text and stops at the first bad entry, so a caller gets
 * either the complete table or an error. Parsing checks what other code then uses without a test
 * of its own: a list that is not empty, a string name on each card and no name used twice. The
 * remaining functions read a card's points and a player's copies.
 */
#include "backend/CardTable.h"

#include <set>

#include "backend/StoryRecord.h"

namespace kav {
namespace {

std::expected<Json, std::string> readCard(const Json& entry, std::size_t position) {
    const Json* name = findMember(entry, "itemName");
    if (!name || !name->is_string() || name->get<std::string>().empty())
        return std::unexpected("card " + std::to_string(position) + " has no \"itemName\"");
    // Positions count from 0, so the third entry must carry "cardIndex" 2.
    if (integerMember(entry, "cardIndex", -1) != static_cast<std::int64_t>(position))
        return std::unexpected("card \"" + name->get<std::string>() + "\" must have \"cardIndex\" " +
                               std::to_string(position));
    // The default of -1 makes a missing number fail the same test as a negative one.
    for (const char* number : {"maxNumber", "socialPoint", "lvlToUnlock", "price"})
        if (integerMember(entry, number, -1) < 0)
            return std::unexpected("card \"" + name->get<std::string>() + "\" needs a \"" + number + "\" of 0 or more");
    return entry;
}

}  // namespace

std::expected<CardTable, std::string> CardTable::parse(std::string_view text) {
    auto document = parseJson(text);
    if (!document) return std::unexpected("card table: " + document.error());
    const Json* cards = findMember(*document, "cards");
    if (!cards || !cards->is_array() || cards->empty()) return std::unexpected("card table: no \"cards\" list");
    CardTable table;
    std::set<std::string> names;
    for (const Json& entry : *cards) {
        // The number of cards kept so far is this entry's position, since a rejected entry ends
        // the parse.
        auto card = readCard(entry, table.cards_.size());
        if (!card) return std::unexpected("card table: " + card.error());
        if (!names.insert((*card)["itemName"].get<std::string>()).second)
            return std::unexpected("card table: two cards named \"" + (*card)["itemName"].get<std::string>() + "\"");
        table.cards_.push_back(std::move(*card));
    }
    return table;
}

Json CardTable::byName() const {
    Json all = Json::object();
    // Names are unique after parse, so no card overwrites another here.
    for (const Json& card : cards_) all[card["itemName"].get<std::string>()] = card;
    return all;
}

std::int64_t cardSocialPoints(const Json& card) { return integerMember(card, "socialPoint"); }

// Returns a copy and leaves the record unchanged. A "myCards" that is not an object counts as no
// cards.
Json ownedCards(const Json& record) {
    const Json* server = findMember(record, "server");
    const Json* mine = server ? findMember(*server, "myCards") : nullptr;
    return mine && mine->is_object() ? *mine : Json::object();
}

}  // namespace kav
