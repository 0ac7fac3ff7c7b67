#pragma once

#include <string_view>

#include "platform/data/Json.h"

namespace kav {

// The store orders whose goods the player has had ("server"."grantedOrders"), kept in the record so the grant and
// its mark are saved together.
bool orderGranted(const Json& record, std::string_view orderId);
void markOrderGranted(Json& record, std::string_view orderId);

}  // namespace kav
