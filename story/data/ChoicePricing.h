#pragma once

#include <string>

#include "story/data/StoryDataStorageSerialized.h"

namespace kav {

// The gems a choice costs: the title's default price replaces every price above 0 when it is set (above 0).
int effectivePrice(const StoryChoiceSerialized& choice, int defaultGemsPrice);

// The key a choice is recorded under in the player's story choices: "ch_" + chapter + "_" + its next node for a
// priced, gift or "save" choice, else + its id. Empty when that text is.
std::string recordKey(const StoryChoiceSerialized& choice, int chapterIndex, int effectivePrice);

// The key its gem badge looks for: the same, except that a key starting with "ch_" already names the chapter it
// was bought in and is looked up as it is.
std::string badgeKey(const StoryChoiceSerialized& choice, int chapterIndex, int effectivePrice);

}  // namespace kav
