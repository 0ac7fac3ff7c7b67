/*
 * Takes a store purchase from its report to the request for its goods. `ProcessPurchase` bundles
 * the purchase, product and parsed receipt into a `Sale`, which is validated at once or queued
 * until login. A valid receipt leads to the grant request and the revenue events. The answers come
 * through callbacks, so the purchase stays pending at the store until `confirm` closes it.
 * `m_StoreController` doubles as the initialized flag: until `OnInitialized` sets it, there are no
 * prices and buying returns an error.
 */
#include "online/IAPManager.h"

#include <functional>

#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/HomePanel.h"
#include "online/PlayFabManager.h"
#include "online/StoreProducts.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

// The share of a price the store passes on, as the revenue events report it.
constexpr double kRevenueShare = 0.85;

// The backend's verdict on the receipt itself, as opposed to a failure to ask: the store may forget the purchase.
bool refusedForGood(const BackendError& error) {
    // With any other error the purchase stays pending and can be validated again.
    return error.error == "InvalidReceipt" || error.error == "ReceiptAlreadyUsed";
}

}  // namespace

IAPManager::IAPManager(Runtime& runtime, PlayFabManager& backend)
    : SingleInstance(this, "purchase managers"), runtime_(runtime), backend_(backend) {}

void IAPManager::awake() { InitializePurchasing(); }

// The store received this object as its listener in `InitializePurchasing` and must let go of it
// before it is destroyed.
void IAPManager::onDestroy() { runtime_.store().detach(*this); }

void IAPManager::InitializePurchasing() {
    if (m_StoreController != nullptr) return;
    runtime_.store().initialize(storeProductIds(), *this);
}

// Empty both before the store has answered and for an id the store does not list.
std::optional<std::string> IAPManager::getItemPrice(const std::string& itemId) const {
    if (m_StoreController == nullptr) return std::nullopt;
    const StoreProduct* product = m_StoreController->product(itemId);
    if (product == nullptr) return std::nullopt;
    return product->localizedPriceString;
}

// Success means only that the purchase was started; its outcome arrives in `ProcessPurchase` or
// `OnPurchaseFailed`.
std::expected<void, std::string> IAPManager::BuyProductID(const std::string& productId) {
    if (m_StoreController == nullptr) return std::unexpected("IAP Service is not initialized!");
    m_StoreController->initiatePurchase(productId);
    return {};
}

void IAPManager::OnInitialized(StoreController& controller) {
    // Must be set before the reload below, or `getItemPrice` would still return nothing.
    m_StoreController = &controller;
    // A shop opened before the store answered shows its prices now.
    if (game_ != nullptr)
        if (HomePanel* panel = game_->shownPanel()) panel->loadItems();
}

void IAPManager::OnInitializeFailed(const std::string& reason, const std::string& message) {
    Log::warning("OnInitializeFailed InitializationFailureReason:" + reason);
    Log::error("error: " + reason + "| message : " + message);
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    const std::string name = purchaseFailureName(reason);
    const std::string line = "OnPurchaseFailed: FAIL. Product: '" + product.id + "', PurchaseFailureReason: " + name;
    Log::info(line);
    // A cancelled purchase is logged but not reported as a non-fatal error.
    if (name.contains("UserCancelled")) return;
    runtime_.crashReporter().log("IAPManager ===> this is recorder when purchase of " + product.id +
                                 " has failed for reason of: " + name);
    runtime_.crashReporter().recordNonFatal(line);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const StorePurchase& purchase) {
    if (m_StoreController == nullptr) return PurchaseProcessingResult::Complete;
    const StoreProduct* product = m_StoreController->product(purchase.productId);
    if (product == nullptr) {
        Log::warning("Attempted to process purchase with unknown product. Ignoring");
        return PurchaseProcessingResult::Complete;
    }
    if (purchase.receipt.empty()) {
        Log::warning("Attempted to process purchase with no receipt: ignoring");
        return PurchaseProcessingResult::Complete;
    }
    // The sale holds its own copies of the purchase and product, because it is used in callbacks
    // that outlive this call.
    Sale sale{purchase, *product, GooglePurchase::FromJson(purchase.receipt), backendCatalogue(product->id)};
    if (backend_.isLoggedIn())
        validate(sale);
    else
        queueUntilLogin(std::move(sale));
    // Kept at the store until the backend has answered for it.
    return PurchaseProcessingResult::Pending;
}

// Every purchase made before the login is validated after it, in the order they were made.
void IAPManager::queueUntilLogin(Sale sale) {
    // Without a game manager there is nowhere to queue the sale; it is still answered as pending,
    // so the store keeps it.
    if (game_ == nullptr) return;
    std::function<void()> earlier;
    // The flag holds one action, so the earlier one is copied into the new one and run first.
    // After purchases A, B and C, the action of C calls that of B, which calls that of A, and
    // validation runs A, B, C.
    if (const auto* queued = game_->getFlagData(PURCHASE_ACTION)) earlier = *queued;
    game_->addOrUpdateFlag(PURCHASE_ACTION, [this, earlier, sale = std::move(sale)] {
        if (earlier) earlier();
        validate(sale);
    });
}

void IAPManager::validate(const Sale& sale) {
    const std::optional<std::uint32_t> cents = priceInCents(sale.product.localizedPrice);
    // Returning without `confirm` leaves the purchase pending at the store.
    if (!cents) {
        Log::error("Validation failed: the store's price of " + sale.product.id + " is no decimal");
        return;
    }
    const GooglePlayValidation request{.catalogVersion = sale.catalog,
                                       .currencyCode = sale.product.isoCurrencyCode,
                                       .purchasePrice = *cents,
                                       .receiptJson = sale.receipt.PayloadData.json,
                                       .signature = sale.receipt.PayloadData.signature};
    // `sale` is captured by copy, since the caller's object may be gone when the answer arrives.
    backend_.validateGooglePlayPurchase(request, [this, sale](std::expected<void, BackendError> result) {
        if (result) return onValidated(sale);
        Log::warning("Validation failed: " + result.error().report());
        // A refused receipt is confirmed without a grant, so that the store stops reporting it.
        if (refusedForGood(result.error())) confirm(sale.purchase.transactionId);
    });
}

void IAPManager::onValidated(const Sale& sale) {
    // Two ids travel together from here: the receipt's order id goes to the backend and the
    // revenue events, the store's own transaction id is kept for `confirm`.
    const std::string transactionId = sale.receipt.PayloadData.JsonData.orderId;
    purchaseProduct(sale.product.id, sale.catalog, transactionId, sale.purchase.transactionId);
    // Sent once the receipt is valid, without waiting for the answer to the grant.
    sendRevenueEvents(sale, transactionId);
}

void IAPManager::sendRevenueEvents(const Sale& sale, const std::string& transactionId) {
    // The price has a value here because `validate` stops when it is no decimal. For 499 cents the
    // revenue is 499 / 100.0 * 0.85 = 4.2415.
    const double revenue = *priceInCents(sale.product.localizedPrice) / 100.0 * kRevenueShare;
    const std::string& currency = sale.product.isoCurrencyCode;
    EventManager::realCurrencyPaimentEvent(runtime_, transactionId, revenue, sale.product.id, currency);
    const std::string level = game_ != nullptr ? std::to_string(game_->currentPlayer.level) : std::string("0");
    EventManager::appsFlyerPurchase(runtime_, revenue, currency, sale.product.id, transactionId, "shop", level);
}

void IAPManager::purchaseProduct(const std::string& id, const std::string& catalog, const std::string& orderId,
                                 const std::string& transactionId) {
    // The transaction id is not part of the request; the callback carries it so that `onGrant` can
    // confirm the right purchase.
    backend_.callCloudScript(
        "purchaseCatalogItem",
        [this, catalog, transactionId](const CloudScriptResult& result) { onGrant(result, catalog, transactionId); },
        Json{{"itemId", id}, {"catalog", catalog}, {"orderId", orderId}}, true);
}

void IAPManager::confirm(const std::string& transactionId) {
    // Without a controller nothing is confirmed, and the purchase stays pending.
    if (m_StoreController != nullptr) m_StoreController->confirmPendingPurchase(transactionId);
}

}  // namespace kav
