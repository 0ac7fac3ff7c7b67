#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/ReceiptSignature.h"
#include "platform/sched/MainThreadQueue.h"
#include "platform/services/StandInStore.h"
#include "support/TempFolder.h"

namespace kav::test {
namespace {

// Lists two products, while start() asks for a third id, "gems.unlisted", which gives the tests a
// product the store cannot offer.
constexpr const char* kCatalogue = R"({"packageName": "com.example.game", "products": [
    {"id": "gems.20", "title": "20 Gems", "price": "1.99", "currency": "USD", "priceText": "$1.99"},
    {"id": "gems.60", "title": "60 Gems", "price": "4.99", "currency": "USD", "priceText": "$4.99"}]})";

// Hears the store and answers each reported purchase as told.
struct Listener : StoreListener {
    void OnInitialized(StoreController& store) override { controller = &store; }
    void OnInitializeFailed(const std::string& reason, const std::string&) override { failedToStart = reason; }
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override {
        processed.push_back(purchase);
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        failed.emplace_back(product.id, reason);
    }

    // Stays null until the store reports a successful start, so the tests use it to tell whether
    // that happened.
    StoreController* controller = nullptr;
    std::optional<std::string> failedToStart;
    std::vector<StorePurchase> processed;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failed;
    // Pending makes the store report the purchase again at its next start, while Complete ends it
    // at once.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
};

class StandInStoreTest : public ::testing::Test {
protected:
    // A store as a new start of the game makes it, on the same pending file; the player answers the sheet with
    // `confirmed`.
    std::unique_ptr<StandInStore> open(const std::string& catalogue = kCatalogue) {
        return std::make_unique<StandInStore>(
            queue, catalogue, folder.path() / "store" / "pending.json", "key",
            [this](const StoreProduct& product, std::function<void(bool)> answer) {
                // The sheet is answered inside the call, and `confirmed` is read at that moment,
                // so a test can change the player's mind after the store was opened.
                asked.push_back(product.id);
                answer(confirmed);
            },
            [] { return std::int64_t{1000}; });
    }
    void start(StandInStore& store, Listener& listener) {
        // The store does not call the listener from within initialize; the drain below delivers
        // the result of the start, along with purchases left from an earlier one.
        store.initialize({"gems.20", "gems.60", "gems.unlisted"}, listener);
        queue.drain();
    }

    TempFolder folder;
    MainThreadQueue queue;
    std::vector<std::string> asked;
    bool confirmed = true;
};

TEST_F(StandInStoreTest, AConfirmedPurchaseComesSignedAndStaysPendingUntilConfirmedEvenOverARestart) {
    auto store = open();
    Listener listener;
    start(*store, listener);
    ASSERT_NE(listener.controller, nullptr);
    ASSERT_NE(store->product("gems.20"), nullptr);
    EXPECT_EQ(store->product("gems.20")->localizedPriceString, "$1.99");
    EXPECT_EQ(store->product("gems.unlisted"), nullptr);

    store->initiatePurchase("gems.60");
    queue.drain();
    EXPECT_EQ(asked, std::vector<std::string>{"gems.60"});
    ASSERT_EQ(listener.processed.size(), 1u);
    const StorePurchase purchase = listener.processed[0];
    // The receipt is nested: its Payload is a string of JSON, whose "json" field is again a string
    // of JSON next to its signature.
    const Json receipt = *parseJson(purchase.receipt);
    EXPECT_EQ(receipt["TransactionID"], purchase.transactionId);
    const Json payload = *parseJson(receipt["Payload"].get<std::string>());
    const std::string data = payload["json"].get<std::string>();
    // The signature covers the exact text of `data`, so it is checked against that string and not
    // against a parsed and rewritten copy. The check with another key shows that the key matters.
    EXPECT_TRUE(receiptSignatureMatches("key", data, payload["signature"].get<std::string>()));
    EXPECT_FALSE(receiptSignatureMatches("other", data, payload["signature"].get<std::string>()));
    const Json signedData = *parseJson(data);
    EXPECT_EQ(signedData["orderId"], purchase.transactionId);
    EXPECT_EQ(signedData["productId"], "gems.60");
    EXPECT_EQ(signedData["packageName"], "com.example.game");
    EXPECT_EQ(signedData["purchaseState"], 0);

    // The game left it pending: the next start reports it again, until the game confirms it.
    store = open();
    Listener next;
    start(*store, next);
    ASSERT_EQ(next.processed.size(), 1u);
    // The whole receipt text must survive the restart unchanged, including its transaction id and
    // signature.
    EXPECT_EQ(next.processed[0].receipt, purchase.receipt);
    // Confirming goes by transaction id and must reach the pending file, since the store opened
    // next knows only what that file holds.
    store->confirmPendingPurchase(purchase.transactionId);
    store = open();
    Listener after;
    start(*store, after);
    EXPECT_TRUE(after.processed.empty());
}

TEST_F(StandInStoreTest, ACancelledOrRefusedPurchaseLeavesNothingPending) {
    auto store = open();
    Listener listener;
    start(*store, listener);
    confirmed = false;
    store->initiatePurchase("gems.20");
    // Both purchases are started before a single drain, so the failures are expected in the order
    // in which they were asked for.
    store->initiatePurchase("gems.unlisted");
    queue.drain();
    EXPECT_TRUE(listener.processed.empty());
    using enum PurchaseFailureReason;
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    EXPECT_EQ(listener.failed, (std::vector<std::pair<std::string, PurchaseFailureReason>>{
                                   {"gems.20", UserCancelled}, {"gems.unlisted", ProductUnavailable}}));
    // A purchase the game completes at once is not kept either.
    confirmed = true;
    listener.answer = PurchaseProcessingResult::Complete;
    store->initiatePurchase("gems.20");
    queue.drain();
    EXPECT_EQ(listener.processed.size(), 1u);
    EXPECT_TRUE(store->pending().empty());
}

TEST_F(StandInStoreTest, AStoreWithoutAUsableCatalogueFailsToStart) {
    // These fail at different depths: one text is cut off after its first brace, and another
    // parses but has a product with nothing except an id. The listener gets the same reason for
    // each.
    for (const char* catalogue : {"", "{", R"({"products": [{"id": "gems.20"}]})"}) {
        auto store = open(catalogue);
        Listener listener;
        start(*store, listener);
        EXPECT_EQ(listener.controller, nullptr) << catalogue;
        EXPECT_EQ(listener.failedToStart, "NoProductsAvailable") << catalogue;
    }
}

TEST_F(StandInStoreTest, AListenerThatWentAwayHearsNothingMore) {
    auto store = open();
    Listener listener;
    store->initialize({"gems.20"}, listener);
    // Detaching between initialize and the drain hits the moment when the start is under way but
    // not yet told. The listener must not be called after that, even by work begun earlier.
    store->detach(listener);
    queue.drain();
    EXPECT_EQ(listener.controller, nullptr);
}

}  // namespace
}  // namespace kav::test
