#pragma once

#include <cstdint>

namespace kav {

// What a pack of the shop gives and how its tile is badged.
struct ShopItemCustomData {
    std::int32_t deal = 0;  // 0 no badge, 2 "BEST OFFER", any other positive value "HOT DEAL"
    std::int32_t diamonds = 0;
    std::int32_t tickets = 0;
    std::int32_t cash = 0;
    float discount = 0;  // a starter pack's discount as a fraction (0.25 = 25 %)
};

}  // namespace kav
