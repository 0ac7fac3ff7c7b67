#pragma once

#include <functional>

#include "core/MessageInfo.h"

namespace kav {

class Runtime;
struct PlayerBean;

// The popup of the properties' daily income the backend paid at start-up ("REAL ESTATE INCOME", one flying cash row
// per property), with the collect events and cash accruals of each property. A reached real-estate goal makes the
// popup's action `goalValidation`. Shown at start-up, or after the loyalty chest when that came first.
MessageInfo realEstateIncomeMessage(const PlayerBean& player, Runtime& runtime, std::function<void()> goalValidation);

}  // namespace kav
