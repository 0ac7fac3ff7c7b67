#pragma once

#include "backend/ScriptRegistry.h"

namespace kav {

// "getTicketInfo" and "consumeResources".
void addCurrencyScripts(ScriptRegistry& registry);

}  // namespace kav
