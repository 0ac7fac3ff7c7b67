/*
 * Acts as a store that sells the products of a JSON catalogue. A purchase goes from the player's
 * answer to a signed receipt, into the pending list and its file, and then to the listener. It
 * leaves the list when the listener answers Complete or confirms it later; until then each
 * successful initialize reports it again. Replies are posted to the main thread and carry a
 * generation number, so those meant for an earlier listener are dropped.
 */
#include "platform/services/StandInStore.h"

#include <algorithm>
#include <random>

#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/data/ReceiptSignature.h"
#include "platform/log/Log.h"
#include "platform/sched/MainThreadQueue.h"

namespace kav {
namespace {

// A missing member and one that is not a string both give an empty text, so callers test for empty
// only.
std::string text(const Json& object, std::string_view name) {
    const Json* value = findMember(object, name);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// An order id in the store's form, unique over every device that reports to the same backend.
std::string newOrderId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string id = "GPA.";
    for (int group : {4, 4, 4, 5}) {
        // "GPA." is four characters long, so the dash is skipped before the first group alone. The
        // result has the shape GPA.1234-5678-9012-34567.
        if (id.size() > 4) id += '-';
        for (int i = 0; i < group; ++i) id += static_cast<char>('0' + digit(device));
    }
    return id;
}

std::string newToken() {
    std::random_device device;
    std::uniform_int_distribution<int> letter(0, 25);
    std::string token;
    for (int i = 0; i < 32; ++i) token += static_cast<char>('a' + letter(device));
    return token;
}

}  // namespace

StandInStore::StandInStore(MainThreadQueue& mainThread, const std::string& catalogue,
                           std::filesystem::path pendingFile, std::string signingKey, AskPlayer askPlayer, Now now)
    : mainThread_(mainThread),
      pendingFile_(std::move(pendingFile)),
      signingKey_(std::move(signingKey)),
      askPlayer_(std::move(askPlayer)),
      now_(std::move(now)) {
    readCatalogue(catalogue);
    loadPending();
}

void StandInStore::readCatalogue(const std::string& text) {
    if (text.empty()) {
        // Catalogue errors are kept rather than reported here, since no listener exists yet;
        // initialize passes the text on.
        catalogueError_ = "the store has no catalogue";
        return;
    }
    auto document = parseJson(text);
    const Json* products = document ? findMember(*document, "products") : nullptr;
    if (products == nullptr || !products->is_array()) {
        catalogueError_ = "the store's catalogue has no \"products\" list";
        return;
    }
    // The parameter `text` hides the helper of that name, hence the qualified call.
    packageName_ = kav::text(*document, "packageName");
    for (const Json& entry : *products) {
        StoreProduct product{.id = kav::text(entry, "id"),
                             .localizedTitle = kav::text(entry, "title"),
                             .localizedPriceString = kav::text(entry, "priceText"),
                             .localizedPrice = kav::text(entry, "price"),
                             .isoCurrencyCode = kav::text(entry, "currency")};
        // An empty title or price text is accepted; only these three fields are required.
        if (product.id.empty() || product.localizedPrice.empty() || product.isoCurrencyCode.empty()) {
            Log::warning("the store's catalogue has a product without id, price or currency; it is not sold");
            continue;
        }
        catalogue_.push_back(std::move(product));
    }
}

void StandInStore::loadPending() {
    const auto saved = readFile(pendingFile_);
    // No file simply means nothing is pending, so this is silent, unlike a file that cannot be
    // parsed.
    if (!saved) return;
    auto document = parseJson(*saved);
    if (!document || !document->is_array()) {
        Log::warning("the store's pending purchases could not be read; they are not reported again");
        return;
    }
    for (const Json& entry : *document)
        pending_.push_back({text(entry, "productId"), text(entry, "transactionId"), text(entry, "receipt")});
}

void StandInStore::savePending() const {
    Json list = Json::array();
    for (const StorePurchase& purchase : pending_)
        list.push_back(
            {{"productId", purchase.productId}, {"transactionId", purchase.transactionId}, {"receipt", purchase.receipt}});
    // The folder is made first, as the file's folder may not exist yet. On failure the list in
    // memory still stands.
    if (!makeFolders(pendingFile_.parent_path()) || !writeFileAtomic(pendingFile_, dumpJson(list)))
        Log::error("the store could not keep its pending purchases in " + pendingFile_.string());
}

void StandInStore::report(std::function<void(StoreListener&)> report) {
    // The generation is captured when the reply is posted and compared when it runs. A reply
    // posted under generation 1 is dropped if initialize or detach has since made it 2.
    mainThread_.post([this, generation = generation_, report = std::move(report)] {
        if (listener_ != nullptr && generation == generation_) report(*listener_);
    });
}

void StandInStore::initialize(std::vector<std::string> consumableIds, StoreListener& listener) {
    listener_ = &listener;
    // Raised before the reports below are posted, so they carry the new number and outlive this
    // call.
    ++generation_;
    offered_.clear();
    for (const std::string& id : consumableIds) {
        auto found = std::ranges::find(catalogue_, id, &StoreProduct::id);
        // Ids the catalogue lacks are skipped; initializing fails only if none is left.
        if (found != catalogue_.end()) offered_.emplace(id, *found);
    }
    if (offered_.empty()) {
        const std::string message = catalogueError_.empty() ? "none of the products is sold" : catalogueError_;
        report([message](StoreListener& to) { to.OnInitializeFailed("NoProductsAvailable", message); });
        return;
    }
    report([this](StoreListener& to) {
        // The listener gets its controller before any old purchase, so it can already confirm one
        // while handling it.
        to.OnInitialized(*this);
        // What the game left unconfirmed comes again, as a store does once it is connected.
        for (const StorePurchase& purchase : std::vector(pending_)) process(to, purchase);
    });
}

void StandInStore::detach(StoreListener& listener) {
    // A listener that has already been replaced must not cut off its successor.
    if (listener_ != &listener) return;
    listener_ = nullptr;
    ++generation_;
}

const StoreProduct* StandInStore::product(const std::string& id) const {
    auto found = offered_.find(id);
    return found == offered_.end() ? nullptr : &found->second;
}

void StandInStore::initiatePurchase(const std::string& productId) {
    const StoreProduct* offered = product(productId);
    if (offered == nullptr) return fail({.id = productId}, PurchaseFailureReason::ProductUnavailable);
    if (asking_) return fail(*offered, PurchaseFailureReason::ExistingPurchasePending);
    asking_ = true;
    // The product is captured by value, since another initialize clears `offered_` while the
    // player is still being asked.
    askPlayer_(*offered, [this, generation = generation_, chosen = *offered](bool confirmed) {
        // Cleared before the generation check; otherwise an answer that comes after a detach would
        // leave every later purchase failing with ExistingPurchasePending. Such a late answer
        // records no purchase, even if confirmed.
        asking_ = false;
        if (generation != generation_) return;
        if (!confirmed) return fail(chosen, PurchaseFailureReason::UserCancelled);
        completePurchase(chosen);
    });
}

void StandInStore::completePurchase(const StoreProduct& product) {
    const std::string orderId = newOrderId();
    StorePurchase purchase{product.id, orderId, receiptFor(product, orderId)};
    pending_.push_back(purchase);
    // Saved before the listener is told, so a purchase whose report is lost, for instance when the
    // app ends first, is read back by loadPending and reported again.
    savePending();
    deliver(purchase);
}

std::string StandInStore::receiptFor(const StoreProduct& product, const std::string& orderId) const {
    const std::string data = dumpJson({{"orderId", orderId},
                                       {"packageName", packageName_},
                                       {"productId", product.id},
                                       {"purchaseTime", now_()},
                                       {"purchaseState", 0},
                                       {"purchaseToken", newToken()}});
    // The signature is made over the exact text of `data`, so that text is embedded as a string
    // rather than as a nested object. The payload is again a string within the outer receipt, so a
    // reader parses three times to reach the order id.
    const std::string payload = dumpJson({{"json", data}, {"signature", signReceiptData(signingKey_, data)}});
    return dumpJson({{"Store", "GooglePlay"}, {"TransactionID", orderId}, {"Payload", payload}});
}

void StandInStore::deliver(const StorePurchase& purchase) {
    report([this, purchase](StoreListener& to) { process(to, purchase); });
}

void StandInStore::process(StoreListener& listener, const StorePurchase& purchase) {
    // Complete confirms the purchase at once; Pending leaves it in the list and the file until the
    // game calls confirmPendingPurchase itself.
    if (listener.ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
        confirmPendingPurchase(purchase.transactionId);
}

void StandInStore::fail(const StoreProduct& product, PurchaseFailureReason reason) {
    report([product, reason](StoreListener& to) { to.OnPurchaseFailed(product, reason); });
}

void StandInStore::confirmPendingPurchase(const std::string& transactionId) {
    const auto removed = std::erase_if(pending_, [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    // An unknown or already confirmed id removes nothing, and the file is not rewritten.
    if (removed > 0) savePending();
}

std::vector<StorePurchase> StandInStore::pending() const { return pending_; }

}  // namespace kav
