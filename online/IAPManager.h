#pragma once

#include <expected>
#include <optional>
#include <string>

#include "core/InAppPurchases.h"
#include "platform/services/PurchasingService.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class GameManager;
class PlayFabManager;
class Runtime;

// Sells the game's store products: a finished purchase is validated by the backend and granted by its script,
// never on the device.
class IAPManager : public Behaviour, public SingleInstance<IAPManager>, public InAppPurchases {
public:
    IAPManager(Runtime& runtime, PlayFabManager& backend);
    // The game manager the grants go to; the scene makes it after this manager and hands it over next.
    void setGameManager(GameManager& game) { game_ = &game; }

    std::optional<std::string> getItemPrice(const std::string& itemId) const override;
    bool IsInitialized() const override { return m_StoreController != nullptr; }
    std::expected<void, std::string> BuyProductID(const std::string& productId) override;

private:
    Runtime& runtime_;
    PlayFabManager& backend_;
    GameManager* game_ = nullptr;
    StoreController* m_StoreController = nullptr;
};

}  // namespace kav
