#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kav {

// The store's signed purchase data of a Google Play receipt.
struct JsonData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;
    std::int32_t purchaseState = 0;
    std::string purchaseToken;

    // Missing or mistyped fields stay empty or zero, as does everything of a text that is no JSON object.
    static JsonData FromJson(std::string_view text);
};

}  // namespace kav
