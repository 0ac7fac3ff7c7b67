#pragma once

#include <expected>
#include <optional>
#include <string>

namespace kav {

// The store as the shop and the offer popup use it, without knowing the folder that talks to the store: prices to
// show and purchases to start. What follows a purchase (validation, the grant, the popup) is the store side's.
class InAppPurchases {
public:
    // The store's localised price text of a product; none while the store is not ready or the product is unknown.
    virtual std::optional<std::string> getItemPrice(const std::string& itemId) const = 0;
    virtual bool IsInitialized() const = 0;
    // Starts the store's purchase of a product; "IAP Service is not initialized!" while the store is not ready.
    virtual std::expected<void, std::string> BuyProductID(const std::string& productId) = 0;

protected:
    ~InAppPurchases() = default;
};

}  // namespace kav
