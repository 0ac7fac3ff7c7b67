#include "online/IAPManager.h"

namespace kav {

IAPManager::IAPManager(Runtime& runtime, PlayFabManager& backend)
    : SingleInstance(this, "purchase managers"), runtime_(runtime), backend_(backend) {}

std::optional<std::string> IAPManager::getItemPrice(const std::string& itemId) const {
    if (m_StoreController == nullptr) return std::nullopt;
    const StoreProduct* product = m_StoreController->product(itemId);
    if (product == nullptr) return std::nullopt;
    return product->localizedPriceString;
}

std::expected<void, std::string> IAPManager::BuyProductID(const std::string& productId) {
    if (m_StoreController == nullptr) return std::unexpected("IAP Service is not initialized!");
    m_StoreController->initiatePurchase(productId);
    return {};
}

}  // namespace kav
