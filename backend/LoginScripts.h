#pragma once

#include "backend/ScriptRegistry.h"

namespace kav {

// "postCreationService", "getPlayer" and "makePlayerInternalDataPublic": the scripts of the login.
void addLoginScripts(ScriptRegistry& registry);

}  // namespace kav
