/*
 * Parses a purchase's JSON text once and copies its fields by name into a plain struct; the
 * purchase state is read as a wide integer and then narrowed to 32 bits.
 */
#include "online/JsonData.h"

#include "online/ReceiptFields.h"

namespace kav {

JsonData JsonData::FromJson(std::string_view text) {
    const Json data = receipt::object(text);
    return {.orderId = receipt::text(data, "orderId"),
            .packageName = receipt::text(data, "packageName"),
            .productId = receipt::text(data, "productId"),
            .purchaseTime = receipt::integer(data, "purchaseTime"),
            .purchaseState = static_cast<std::int32_t>(receipt::integer(data, "purchaseState")),
            .purchaseToken = receipt::text(data, "purchaseToken")};
}

}  // namespace kav
