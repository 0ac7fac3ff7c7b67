// What choices, pickers and exits hand back to the story player.
#include "core/GameManager.h"
#include "core/utility/UtilityValues.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "story/BranchRule.h"
#include "story/ChoicePricing.h"
#include "story/ResumePoint.h"
#include "story/StoryLineComponent.h"
#include "story/StorySerializedManager.h"

namespace kav {
namespace {

// "player_f_01" names its variant by its last two characters.
int variantNumber(const std::string& choiceId) {
    if (choiceId.size() < 2) return 0;
    return lenientInt(std::string_view(choiceId).substr(choiceId.size() - 2));
}

}  // namespace

const StoryChoiceSerialized* StorySerializedManager::currentChoice(int index) const {
    if (currentLineIndex < 0 || currentLineIndex >= static_cast<int>(currentNode.size())) return nullptr;
    const auto& choices = currentNode[static_cast<std::size_t>(currentLineIndex)].choices;
    if (index < 0 || index >= static_cast<int>(choices.size())) return nullptr;
    return &choices[static_cast<std::size_t>(index)];
}

void StorySerializedManager::makeChoice(int index) {
    const StoryChoiceSerialized* choice = currentChoice(index);
    if (choice == nullptr) return;
    center->hideChoices();
    const std::string key = purchaseKey(*choice, chapterIndex, effectivePrice(*choice, Utility::DEFAULT_GEMS_PRICE));
    if (!key.empty()) choicesRecord[key] = choice->nextNodeId;
    const Branch branch = chooseBranch(*choice, choicesRecord, chapterIndex);
    nextNode(branch.node, std::max(branch.jumpIndex, 0));
}

void StorySerializedManager::validateName(const std::string& name, const std::string& nextNodeId,
                                          const std::string& idVariable, bool /*isDefault*/) {
    if (!name.empty()) playerVariables()[idVariable] = name;
    if (!nextNodeId.empty()) nextNode(nextNodeId, 0);
}

void StorySerializedManager::validateCharactereChoice(int index, const std::string& key) {
    const StoryChoiceSerialized* choice = currentChoice(index);
    if (choice == nullptr) return;
    if (key == "OUTFIT") pcOutfitPrefix = "PC_OUTFIT-";
    playerCharacterChoices()[key] = choice->id;
    nextNode(choice->nextNodeId, choice->jumpIndex);
}

void StorySerializedManager::commitPlayerCharacter(int index) {
    const StoryChoiceSerialized* choice = currentChoice(index);
    if (choice == nullptr) return;
    // The character whose id the option's id starts with; the first one when it names none.
    std::string chosen = playerCharacterIdByGender.empty() ? std::string() : playerCharacterIdByGender.front().first;
    for (const auto& [id, kind] : playerCharacterIdByGender)
        if (choice->id.starts_with(id)) chosen = id;
    playerCharacterId = chosen;
    characterIdChosen = variantNumber(choice->id);
    TextMap& picks = playerCharacterChoices();
    picks["PLAYER_CHARACTER"] = choice->id;
    picks["characterIdChosen"] = std::to_string(characterIdChosen);
    game_.runtime().preferences().setString("playerCharacterId" + currentStoryId(), chosen);
    nextNode(choice->nextNodeId, choice->jumpIndex);
}

void StorySerializedManager::finishStory() {
    Log::info("chapter finished: " + storyKey());
    leaveStory();
}

void StorySerializedManager::failStory() {
    Log::info("chapter failed: " + storyKey());
    leaveStory();
}

void StorySerializedManager::exitStory() { leaveStory(); }

void StorySerializedManager::leaveStory() {
    game_.displayHudForStory(true);
    game_.showPrefab(PrefabType::LIBRARY);
}

}  // namespace kav
