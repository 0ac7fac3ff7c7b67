// The hosted API's receipt validation: the store's signature is checked with the store's key and the order is
// recorded for the player, so that "purchaseCatalogItem" grants exactly the orders validated for them, once.
#include "backend/CallSupport.h"
#include "backend/ClientCalls.h"
#include "backend/StoreOrders.h"
#include "platform/data/ReceiptSignature.h"

namespace kav {
namespace {

ApiError invalidReceipt(std::string message) { return {ApiErrorKind::InvalidReceipt, std::move(message)}; }

// A missing member and one that is not text both read as empty, which the checks on the order then
// refuse.
std::string textOf(const Json& object, std::string_view name) {
    const Json* value = findMember(object, name);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// The order the signed purchase data describes, for the caller.
std::expected<ValidatedOrder, ApiError> signedOrder(CallRequest& request) {
    // The request must already have its caller, since the order is made out to that player below.
    auto receipt = requiredText(request.body, "ReceiptJson");
    if (!receipt) return std::unexpected(receipt.error());
    auto signature = requiredText(request.body, "Signature");
    if (!signature) return std::unexpected(signature.error());
    // Checked on the receipt's text exactly as it arrived and before it is parsed: the signature
    // covers those bytes, and parsing and writing the JSON again could change them.
    if (!receiptSignatureMatches(storeSigningKey(), *receipt, *signature))
        return std::unexpected(invalidReceipt("the receipt's signature does not match its data"));
    const auto data = parseJson(*receipt);
    if (!data || !data->is_object()) return std::unexpected(invalidReceipt("the receipt's data is no JSON object"));
    const Json* state = findMember(*data, "purchaseState");
    // Only an integer 0 passes; a missing state, a text "0" or any other number is refused.
    if (state == nullptr || !state->is_number_integer() || state->get<std::int64_t>() != 0)
        return std::unexpected(invalidReceipt("the receipt is of no completed purchase"));
    ValidatedOrder order{.orderId = textOf(*data, "orderId"),
                         .playFabId = request.caller->playFabId,
                         .productId = textOf(*data, "productId"),
                         .catalog = textOf(request.body, "CatalogVersion"),
                         .currency = textOf(request.body, "CurrencyCode"),
                         .priceCents = 0,
                         .validatedMs = request.nowMs};
    if (order.orderId.empty()) return std::unexpected(invalidReceipt("the receipt has no order id"));
    // The product id comes from the signed data and the catalogue from the request, so the pair
    // must name a pack that is on sale.
    if (request.state.storePacks.find(order.catalog, order.productId) == nullptr)
        return std::unexpected(invalidReceipt("\"" + order.productId + "\" is not sold in \"" + order.catalog + "\""));
    const Json* price = findMember(request.body, "PurchasePrice");
    // Refuses negative numbers, fractions and text; 499 passes, and so does 0.
    if (price == nullptr || !price->is_number_unsigned()) return std::unexpected(invalidParams("PurchasePrice must be a number of cents"));
    order.priceCents = price->get<std::int64_t>();
    return order;
}

}  // namespace

// Records the order but credits nothing, hence the empty list of fulfillments. An order id not
// seen before is added; a known one is accepted again only for the same player and only until it
// is granted, so a game that lost the first answer can repeat the call.
CallResult validateGooglePlayPurchase(CallRequest& request) {
    auto order = signedOrder(request);
    if (!order) return std::unexpected(order.error());
    auto known = request.state.store.order(order->orderId);
    // A failed lookup must not pass for an unknown order, so it ends the call.
    if (!known) return std::unexpected(storageFailure(known.error()));
    if (*known) {
        // The same purchase reported again before its grant validates again; any other use of it does not.
        if ((*known)->playFabId != order->playFabId || orderGranted(request.caller->record, order->orderId))
            return std::unexpected(ApiError{ApiErrorKind::ReceiptAlreadyUsed, "the receipt was already used"});
        return Json{{"Fulfillments", Json::array()}};
    }
    // The row has to be stored before success is reported, because the later grant looks the order
    // up by its id.
    if (auto added = request.state.store.addOrder(*order); !added) return std::unexpected(storageFailure(added.error()));
    return Json{{"Fulfillments", Json::array()}};
}

}  // namespace kav
