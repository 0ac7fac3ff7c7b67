#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/TextMap.h"
#include "story/PendingCharacterRecord.h"
#include "story/data/StoryDataStorageSerialized.h"

namespace kav {

// What confirming a pre-made player character keeps: its number, the story's picks with it and the pending
// record that carries the pick to the name line.
struct PlayerCharacterCommit {
    // The character's number, read from the end of the option's id; nullopt when the id ends in no number.
    std::optional<int> characterNumber;
    TextMap choices;
    PendingCharacterRecord record;
};

// The number at the end of an option's id: its last two characters, else its last one ("player_f_02" is 2,
// "hero7" is 7); nullopt when neither is a number.
std::optional<int> characterNumberOf(std::string_view choiceId);

// `choices` are the story's picks before the commit; `gender` the chosen character's kind, kept in the record
// only when the character has no name of its own (a named one is kept with "CHARACTERNAME" and its name).
PlayerCharacterCommit playerCharacterCommit(const StoryChoiceSerialized& choice, TextMap choices, int chapterIndex,
                                            const std::string& gender);

}  // namespace kav
