/*
 * Keeps a list of order ids inside the player's record, read by one function and extended by the
 * other.
 */
#include "backend/StoreOrders.h"

#include <algorithm>

namespace kav {

bool orderGranted(const Json& record, std::string_view orderId) {
    const Json* server = findMember(record, "server");
    const Json* granted = server != nullptr ? findMember(*server, "grantedOrders") : nullptr;
    // A missing or mistyped list means not granted, and entries that are not text are skipped.
    return granted != nullptr && granted->is_array() &&
           std::ranges::any_of(*granted, [&](const Json& id) { return id.is_string() && id.get<std::string>() == orderId; });
}

// Appends without looking for duplicates; checking orderGranted first is up to the caller.
void markOrderGranted(Json& record, std::string_view orderId) {
    Json& granted = record["server"]["grantedOrders"];
    if (!granted.is_array()) granted = Json::array();
    granted.push_back(std::string(orderId));
}

}  // namespace kav
