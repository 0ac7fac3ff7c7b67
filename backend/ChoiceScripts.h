#pragma once

#include "backend/ScriptRegistry.h"

namespace kav {

// "persistPlayerChoice" (a plain, face or outfit choice; or a name with "typeChoice" "characterName"),
// "getChoiceReward" and "persistDisplayNameChoice": the scripts of choices inside a chapter.
void addChoiceScripts(ScriptRegistry& registry);

}  // namespace kav
