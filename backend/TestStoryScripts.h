#pragma once

#include "backend/ScriptRegistry.h"

namespace kav {

// "GetAllStoriesForTest": every story of the catalogue as the story test tool lists it, by story id, with its
// chapters and its cover.
void addTestStoryScripts(ScriptRegistry& registry);

}  // namespace kav
