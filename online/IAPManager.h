#pragma once

#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "core/InAppPurchases.h"
#include "core/player/ShopItem.h"
#include "online/GooglePurchase.h"
#include "platform/data/Json.h"
#include "platform/services/BackendRecords.h"
#include "platform/services/PurchasingService.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class GameManager;
class PlayFabManager;
class Runtime;

// Sells the game's store products. A finished purchase is never granted on the device: the backend validates its
// receipt, then grants the order once through "purchaseCatalogItem". The store keeps the purchase pending until
// the grant succeeded or the backend refused the receipt for good, and reports it again at the next start.
class IAPManager : public Behaviour, public SingleInstance<IAPManager>, public InAppPurchases, public StoreListener {
public:
    IAPManager(Runtime& runtime, PlayFabManager& backend);
    // The game manager the grants go to; the scene makes it after this manager and hands it over next.
    void setGameManager(GameManager& game) { game_ = &game; }
    void awake() override;
    void onDestroy() override;

    std::vector<ShopItem> Catalog;  // declared for the shop; the purchase flow neither fills nor reads it

    void InitializePurchasing();
    std::optional<std::string> getItemPrice(const std::string& itemId) const override;
    bool IsInitialized() const override { return m_StoreController != nullptr; }
    std::expected<void, std::string> BuyProductID(const std::string& productId) override;
    // Asks the backend for the goods of a validated order; the store's purchase `transactionId` is confirmed once
    // the backend has answered for the order.
    void purchaseProduct(const std::string& id, const std::string& catalog, const std::string& orderId,
                         const std::string& transactionId);

    void OnInitialized(StoreController& controller) override;
    void OnInitializeFailed(const std::string& reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

private:
    // A purchase the store reported, with what the validation needs of it.
    struct Sale {
        StorePurchase purchase;
        StoreProduct product;
        GooglePurchase receipt;
        std::string catalog;
    };
    void queueUntilLogin(Sale sale);
    void validate(const Sale& sale);
    void onValidated(const Sale& sale);
    void sendRevenueEvents(const Sale& sale, const std::string& transactionId);
    void onGrant(const CloudScriptResult& result, const std::string& catalog, const std::string& transactionId);
    void showGrant(const Json& result, const std::string& catalog);
    void showFeaturedPack(const Json& result);
    void showStarterPack(const Json& result);
    void showCurrencyPack(const Json& result);
    void confirm(const std::string& transactionId);

    Runtime& runtime_;
    PlayFabManager& backend_;
    GameManager* game_ = nullptr;
    StoreController* m_StoreController = nullptr;
};

}  // namespace kav
