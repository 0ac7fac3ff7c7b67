#pragma once

#include <cstdint>

namespace kav {

// A catalogue item's price as the catalogue keeps it; the shop shows the store's localised price instead.
struct VirtualCurrencyPrice {
    std::int32_t RM = 0;  // real money, in cents
};

}  // namespace kav
