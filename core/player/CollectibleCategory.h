#pragma once

#include <string_view>

namespace kav {

// The catalogue's tabs, by value; a card's category is the one named by its `type`.
enum class CollectibleCategory { Good = 0, Donation = 1, Experience = 2 };

inline constexpr int COLLECTIBLE_CATEGORY_COUNT = 3;

// A type that names no category is listed with the goods.
inline CollectibleCategory collectibleCategory(std::string_view type) {
    if (type == "Donation") return CollectibleCategory::Donation;
    if (type == "Experience") return CollectibleCategory::Experience;
    return CollectibleCategory::Good;
}

}  // namespace kav
