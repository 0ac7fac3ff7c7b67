#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "story/data/StoryLineType.h"

namespace kav {

// The skins, combined in order, that show a picker option on the player character: a face wears the option over
// the default outfit; an outfit is "PC_OUTFIT-<id>-AV<variant>" (variant = the chosen character's number - 1),
// or its "PC_FACEOUTFIT-" form when the skeleton lacks the first; a player character is the option itself.
// Empty for any other line type.
std::vector<std::string> optionSkins(StoryLineType type, const std::string& choiceId, int characterIdChosen,
                                     const std::function<bool(std::string_view)>& hasSkin);

// Of the story's (player character id, kind) pairs, the last whose id the option's id contains; nullopt when the
// option names none of them.
std::optional<std::size_t> playerCharacterOf(std::string_view choiceId,
                                             const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace kav
