#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

// What one store product gives once bought. "extraDiamonds" and "card" (how many cards) come with featured packs.
struct StorePack {
    std::string itemId;
    std::string catalog;  // "diamondsCatalog", "ticketsCatalog", "starterPackCatalog" or "featuredPackCatalog"
    std::int64_t diamonds = 0;
    std::int64_t extraDiamonds = 0;
    std::int64_t cash = 0;
    std::int64_t tickets = 0;
    std::int32_t card = 0;
};

// The goods of every store product, by catalogue (backend/data/store.json), as the grant and the offers read them.
class StoreCatalogue {
public:
    static constexpr std::string_view kDiamonds = "diamondsCatalog";
    static constexpr std::string_view kTickets = "ticketsCatalog";
    static constexpr std::string_view kStarterPacks = "starterPackCatalog";
    static constexpr std::string_view kFeaturedPacks = "featuredPackCatalog";

    // A catalogue with the four lists, each of products with an "itemId" seen once over all lists and goods that
    // are whole numbers of 0 or more.
    static std::expected<StoreCatalogue, std::string> parse(std::string_view text);

    // The product of that catalogue; null when the catalogue does not sell it.
    const StorePack* find(std::string_view catalog, std::string_view itemId) const;
    // The products of one catalogue, in the file's order; empty for an unknown catalogue.
    std::vector<StorePack> packs(std::string_view catalog) const;

private:
    std::vector<StorePack> packs_;
};

}  // namespace kav
