/*
 * Turns the store's JSON text into one flat list of packs, each carrying the name of the catalogue
 * it came from. Parsing is all or nothing: the first bad list or product ends it with a message
 * that says what is wrong, and no partial catalogue is returned. Lookups then scan the list and
 * filter by that catalogue name.
 */
#include "backend/StoreCatalogue.h"

#include <algorithm>
#include <set>

#include "platform/data/Json.h"

namespace kav {
namespace {

// The lists parse() requires, in the order their packs are stored. A list not named here is not
// read.
constexpr std::string_view kCatalogues[] = {StoreCatalogue::kDiamonds, StoreCatalogue::kTickets,
                                            StoreCatalogue::kStarterPacks, StoreCatalogue::kFeaturedPacks};

// Goods left out count as 0, so a product need only list what it gives. A negative number, a
// fraction or a text is an error rather than being rounded or ignored.
std::expected<std::int64_t, std::string> amount(const Json& entry, std::string_view name, const std::string& itemId) {
    const Json* value = findMember(entry, name);
    if (value == nullptr) return 0;
    // The type is tested first, so the value is read only from an integer.
    if (!value->is_number_integer() || value->get<std::int64_t>() < 0)
        return std::unexpected("\"" + itemId + "\" needs a \"" + std::string(name) + "\" that is a whole number of 0 or more");
    return value->get<std::int64_t>();
}

// The id is read before the goods because their error messages quote it.
std::expected<StorePack, std::string> readPack(const Json& entry, std::string_view catalog) {
    const Json* id = findMember(entry, "itemId");
    if (id == nullptr || !id->is_string() || id->get<std::string>().empty())
        return std::unexpected("a product of \"" + std::string(catalog) + "\" has no \"itemId\"");
    StorePack pack{.itemId = id->get<std::string>(), .catalog = std::string(catalog)};
    // Pairs each JSON name with the field it fills, so a further 64-bit good needs only one more
    // pair here.
    for (auto [name, field] : {std::pair{"diamonds", &pack.diamonds}, std::pair{"extraDiamonds", &pack.extraDiamonds},
                               std::pair{"cash", &pack.cash}, std::pair{"tickets", &pack.tickets}}) {
        auto value = amount(entry, name, pack.itemId);
        if (!value) return std::unexpected(value.error());
        *field = *value;
    }
    auto card = amount(entry, "card", pack.itemId);
    if (!card) return std::unexpected(card.error());
    // With amount() refusing negatives, this leaves 0 or 1, so the narrowing below loses nothing.
    if (*card > 1) return std::unexpected("\"" + pack.itemId + "\" gives at most one card");
    pack.card = static_cast<std::int32_t>(*card);
    return pack;
}

}  // namespace

std::expected<StoreCatalogue, std::string> StoreCatalogue::parse(std::string_view text) {
    auto document = parseJson(text);
    if (!document) return std::unexpected("store catalogue: " + document.error());
    StoreCatalogue catalogue;
    // Shared by all four lists, so an id may not appear in two catalogues either.
    std::set<std::string> ids;
    for (std::string_view catalog : kCatalogues) {
        const Json* list = findMember(*document, catalog);
        // An empty list passes; a missing one does not.
        if (list == nullptr || !list->is_array())
            return std::unexpected("store catalogue: no \"" + std::string(catalog) + "\" list");
        for (const Json& entry : *list) {
            auto pack = readPack(entry, catalog);
            if (!pack) return std::unexpected("store catalogue: " + pack.error());
            // insert reports false for an id already seen. This has to come before the pack is
            // moved away below.
            if (!ids.insert(pack->itemId).second)
                return std::unexpected("store catalogue: \"" + pack->itemId + "\" is listed twice");
            catalogue.packs_.push_back(std::move(*pack));
        }
    }
    return catalogue;
}

// Both names must match, so an id sold in another catalogue gives null. The pointer leads into
// this catalogue's own list and must not outlive it.
const StorePack* StoreCatalogue::find(std::string_view catalog, std::string_view itemId) const {
    auto found = std::ranges::find_if(
        packs_, [&](const StorePack& pack) { return pack.catalog == catalog && pack.itemId == itemId; });
    return found == packs_.end() ? nullptr : &*found;
}

// Returns copies, which stay valid without the catalogue.
std::vector<StorePack> StoreCatalogue::packs(std::string_view catalog) const {
    std::vector<StorePack> found;
    std::ranges::copy_if(packs_, std::back_inserter(found), [&](const StorePack& pack) { return pack.catalog == catalog; });
    return found;
}

}  // namespace kav
