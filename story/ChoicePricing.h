#pragma once

#include <string>

#include "story/StoryDataStorageSerialized.h"

namespace kav {

// The gems a choice costs: the title's default price replaces every price above 0 when it is set (above 0).
int effectivePrice(const StoryChoiceSerialized& choice, int defaultGemsPrice);

// The key a choice is recorded under in the player's story choices: its id, or for a priced or gift choice without
// one its next node; prefixed "ch_" + chapter + "_" unless it starts with "ch_" already. Empty for a free choice
// without an id.
std::string purchaseKey(const StoryChoiceSerialized& choice, int chapterIndex, int effectivePrice);

}  // namespace kav
