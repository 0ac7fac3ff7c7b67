#pragma once

#include "platform/data/Json.h"

namespace kav {

// Sets the record's "dailyIncome": a day of its mining facility's production at the settled ether price, plus its
// properties' "totalDailyRevenue". Every script that changes either calls it.
void refreshDailyIncome(Json& record);

}  // namespace kav
