#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/PurchasingService.h"

namespace kav {

class MainThreadQueue;

// Stands in for the platform store on this machine. It sells the products of its catalogue file:
//   {"packageName": "...", "products": [{"id", "title", "price": "4.99", "currency": "USD", "priceText": "$4.99"}]}
// A purchase asks the player on the store's own sheet; a confirmed one is signed with the store's key, kept pending
// in `pendingFile` until the game confirms it, and reported again at each initialisation until then.
class StandInStore final : public PurchasingService, public StoreController {
public:
    // Shows the store's sheet for a product and calls `answer` once: true when the player confirmed.
    using AskPlayer = std::function<void(const StoreProduct& product, std::function<void(bool confirmed)> answer)>;
    using Now = std::function<std::int64_t()>;  // milliseconds since the epoch

    StandInStore(MainThreadQueue& mainThread, const std::string& catalogue, std::filesystem::path pendingFile,
                 std::string signingKey, AskPlayer askPlayer, Now now);

    void initialize(std::vector<std::string> consumableIds, StoreListener& listener) override;
    void detach(StoreListener& listener) override;

    const StoreProduct* product(const std::string& id) const override;
    void initiatePurchase(const std::string& productId) override;
    void confirmPendingPurchase(const std::string& transactionId) override;

    // The purchases the game has not confirmed yet, oldest first.
    std::vector<StorePurchase> pending() const;
    // Why the catalogue could not be read; empty when it was.
    const std::string& catalogueError() const { return catalogueError_; }

private:
    void readCatalogue(const std::string& text);
    void loadPending();
    void savePending() const;
    void completePurchase(const StoreProduct& product);
    void fail(const StoreProduct& product, PurchaseFailureReason reason);
    // Runs `report` on the main thread, if the listener it was meant for is still there.
    void report(std::function<void(StoreListener&)> report);
    void deliver(const StorePurchase& purchase);
    // The listener hears of the purchase; one it completes at once is forgotten.
    void process(StoreListener& listener, const StorePurchase& purchase);
    std::string receiptFor(const StoreProduct& product, const std::string& orderId) const;

    MainThreadQueue& mainThread_;
    std::filesystem::path pendingFile_;
    std::string signingKey_;
    AskPlayer askPlayer_;
    Now now_;
    std::string packageName_;
    std::string catalogueError_;
    std::vector<StoreProduct> catalogue_;
    std::map<std::string, StoreProduct> offered_;  // the catalogue's products the game asked for
    std::vector<StorePurchase> pending_;
    StoreListener* listener_ = nullptr;
    std::uint64_t generation_ = 0;  // a new listener or a detach: reports still on their way are dropped
    bool asking_ = false;  // the sheet is up: one purchase at a time
};

}  // namespace kav
