/*
 * Unpacks a receipt in two steps, since its `Payload` text is itself parsed: the outer fields come
 * first, then `PayloadData` is read from the payload just stored.
 */
#include "online/GooglePurchase.h"

#include "online/ReceiptFields.h"

namespace kav {

GooglePurchase GooglePurchase::FromJson(std::string_view text) {
    const Json fields = receipt::object(text);
    GooglePurchase purchase{.PayloadData = {},
                            .Store = receipt::text(fields, "Store"),
                            .TransactionID = receipt::text(fields, "TransactionID"),
                            .Payload = receipt::text(fields, "Payload")};
    purchase.PayloadData = kav::PayloadData::FromJson(purchase.Payload);
    return purchase;
}

}  // namespace kav
