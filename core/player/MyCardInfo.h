#pragma once

#include <cstdint>

namespace kav {

// The player's copies of one card. The catalogue works on copies of these, so that its cells and the player's map
// both count a purchase.
struct MyCardInfo {
    std::int32_t number = 0;
};

}  // namespace kav
