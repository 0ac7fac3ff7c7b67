#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

// The game's 19 consumable store products, in the order they are registered with the store.
const std::vector<std::string>& storeProductIds();

// The backend catalogue a product is granted from, by the word its id holds: "featuredPackCatalog",
// "starterPackCatalog", "diamondsCatalog", "ticketsCatalog", or empty for any other id.
std::string backendCatalogue(std::string_view productId);

// The exact price in cents of a decimal price text ("19.99" gives 1999; digits past the cents are dropped); none
// for a text that is no plain non-negative decimal or a price beyond 32 bits of cents.
std::optional<std::uint32_t> priceInCents(std::string_view decimal);

}  // namespace kav
