/*
 * Turns a chosen option into skin names by line type, and finds which pair's first text occurs in
 * a choice id.
 */
#include "story/data/OptionSkins.h"

namespace kav {

std::vector<std::string> optionSkins(StoryLineType type, const std::string& choiceId, int characterIdChosen,
                                     const std::function<bool(std::string_view)>& hasSkin) {
    switch (type) {
        case StoryLineType::FACE: return {choiceId, "Outfits/Outfit_Default"};
        case StoryLineType::OUTFIT:
        case StoryLineType::OUTFITTHOUGHT: {
            // The suffix is one below the character's number: id `red` with character 1 gives
            // `red-AV0`.
            const std::string variant = choiceId + "-AV" + std::to_string(characterIdChosen - 1);
            const std::string outfit = "PC_OUTFIT-" + variant;
            // The fallback name is returned without being checked with `hasSkin`.
            return {hasSkin(outfit) ? outfit : "PC_FACEOUTFIT-" + variant};
        }
        case StoryLineType::PLAYER_CHARACTER:
        case StoryLineType::PLAYER_CHARACTERTHOUGHT: return {choiceId};
        default: return {};
    }
}

std::optional<std::size_t> playerCharacterOf(std::string_view choiceId,
                                             const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::optional<std::size_t> found;
    // The loop runs to the end, so of several matching pairs the last wins.
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (choiceId.find(pairs[i].first) != std::string_view::npos) found = i;
    return found;
}

}  // namespace kav
