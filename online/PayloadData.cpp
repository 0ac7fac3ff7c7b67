/*
 * Reads a receipt payload in two passes: first the outer object, then the purchase data nested as
 * text in "json".
 */
#include "online/PayloadData.h"

#include "online/ReceiptFields.h"

namespace kav {

PayloadData PayloadData::FromJson(std::string_view text) {
    const Json payload = receipt::object(text);
    PayloadData data{.JsonData = {}, .signature = receipt::text(payload, "signature"), .json = receipt::text(payload, "json")};
    data.JsonData = kav::JsonData::FromJson(data.json);
    return data;
}

}  // namespace kav
