#pragma once

#include <cstdint>

namespace kav {

// The player's copies of one card.
struct MyCardInfo {
    std::int32_t number = 0;
};

}  // namespace kav
