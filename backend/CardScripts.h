#pragma once

#include "backend/ScriptRegistry.h"

namespace kav {

// "getAllCards" (the catalogue and the player's copies) and "addCardToPlayer" (one copy bought).
void addCardScripts(ScriptRegistry& registry);

}  // namespace kav
