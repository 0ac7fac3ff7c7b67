#pragma once

#include <cstdint>

#include "backend/Account.h"

namespace kav {

// The whole player result of "getPlayer" and "postCreationService": the record's own members and
// the ones that follow from the clock (countdowns, recharge, offers) and the account, for a record
// whose tickets are settled.
Json playerResult(const Account& account, std::int64_t nowMs);

}  // namespace kav
