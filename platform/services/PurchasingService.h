#pragma once

#include <string>
#include <vector>

namespace kav {

// A product as the store sells it in the player's country.
struct StoreProduct {
    std::string id{};
    std::string localizedTitle{};        // "250 Diamonds"
    std::string localizedPriceString{};  // the price as shown, with its currency sign ("$4.99")
    std::string localizedPrice{};        // the same price as a plain decimal ("4.99")
    std::string isoCurrencyCode{};       // "USD"
};

// A finished purchase the store reports; the store keeps it pending until the game confirms it.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;  // the store's receipt text, as the backend's validation reads it
};

// Why the store refused or ended a purchase.
enum class PurchaseFailureReason { UserCancelled, ProductUnavailable, PurchasingUnavailable, ExistingPurchasePending, Unknown };
const char* purchaseFailureName(PurchaseFailureReason reason);

// What a listener answers for a reported purchase: done with it, or keep it until confirmPendingPurchase.
enum class PurchaseProcessingResult { Complete, Pending };

// The store once it has answered: its products, and purchases.
class StoreController {
public:
    // Null for a product the store does not sell.
    virtual const StoreProduct* product(const std::string& id) const = 0;
    // Starts a purchase; the listener hears how it ended.
    virtual void initiatePurchase(const std::string& productId) = 0;
    // The game is done with a purchase it kept pending: the store forgets it.
    virtual void confirmPendingPurchase(const std::string& transactionId) = 0;

protected:
    ~StoreController() = default;
};

// What the store tells the game, on the main thread.
class StoreListener {
public:
    virtual void OnInitialized(StoreController& controller) = 0;
    virtual void OnInitializeFailed(const std::string& reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;

protected:
    ~StoreListener() = default;
};

// The platform's in-app purchasing service: the game names its consumable products and listens. Purchases the
// game left pending are reported again once the store has answered.
class PurchasingService {
public:
    virtual ~PurchasingService() = default;
    virtual void initialize(std::vector<std::string> consumableIds, StoreListener& listener) = 0;
    // The listener goes away: nothing more is reported to it.
    virtual void detach(StoreListener& listener) = 0;
};

}  // namespace kav
