/*
 * Reads three text fields from a receipt's JSON through the shared receipt helpers, leaving
 * `Payload` as unparsed text.
 */
#include "online/ApplePurchase.h"

#include "online/ReceiptFields.h"

namespace kav {

ApplePurchase ApplePurchase::FromJson(std::string_view text) {
    const Json fields = receipt::object(text);
    return {.Store = receipt::text(fields, "Store"),
            .TransactionID = receipt::text(fields, "TransactionID"),
            .Payload = receipt::text(fields, "Payload")};
}

}  // namespace kav
