#pragma once

#include <cstdint>

namespace kav {

// What a reward chest stands for; it picks the chest's or the bag's animations and what its close hands over to.
enum class ChestType : std::int32_t { FREE_CHEST = 0, LOYALTY_CHEST = 1, SHOP_BAG = 2, STORY_CHEST = 3 };

}  // namespace kav
