#pragma once

#include <string>
#include <string_view>

namespace kav {

// A receipt of the other store; the purchase flow sells through Google Play only.
struct ApplePurchase {
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    static ApplePurchase FromJson(std::string_view text);
};

}  // namespace kav
