// How a chapter ends: finished with the backend's reward, failed and locked again, or left with the exit button.
#include "core/CloudScriptReply.h"
#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryContentMarkers.h"
#include "core/utility/TextFormat.h"
#include "online/PlayFabManager.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "story/StorySerializedManager.h"

namespace kav {
// Closes a chapter in one of three ways and brings the player back to the library. finishStory
// sends the chapter's counts to the backend, and onStoryResult applies the reply to the player
// record, while the onboarding ends locally in finishTutorial. failStory asks the backend first
// and then locks the chapter in the local state; exit only logs and clears. They share the chapter
// progress and the last story reward in the game manager, and each reads what it needs from these
// before resetting them.
void StorySerializedManager::finishStory() {
    Log::info("finish story");
    if (isTutorial) {
        finishTutorial();
        return;
    }
    // The counts go out as they stand and are reset only once a valid result arrives, so a failed
    // call loses none of them.
    const StoryChapterInfoProgress& progress = game_.currentStoryChapterInfoProgress;
    Json parameters = Json::object();
    parameters["choiceGemsNumber"] = progress.choiceGemsNumber;
    parameters["choiceSkill"] = progress.choiceSkill;
    parameters["goodAnswers"] = progress.goodAnswers;
    parameters["characterChoices"] = textMapJson(playerCharacterChoices());
    parameters["currentStoryId"] = currentStoryId();
    PlayFabManager::Instance->callCloudScript(
        "getStoryResult", whilePlaying([this](const CloudScriptResult& result) { onStoryResult(result); }), parameters);
}

// Checks the whole reply before changing the player, then works in a fixed order: resume key,
// reset, player maps, story change, state, and last the library. The order matters because
// currentStoryId can change halfway through.
void StorySerializedManager::onStoryResult(const CloudScriptResult& result) {
    const std::optional<Json> reply = resultMap(result);
    // Comes before the check, so the loading screen also goes away when the result is refused.
    game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    StoryReward reward;
    if (reply) readRecord(*reply, reward);
    const std::string storyId = currentStoryId();
    // A result without this story's state cannot move the player on: the chapter stays, as after an error.
    if (!reply || !reward.storiesState || !reward.storiesState->contains(storyId)) {
        showScriptError(game_, result);
        return;
    }
    PlayerBean& player = game_.currentPlayer;
    // The resume key names the chapter just played, before the reply moves the story on.
    const std::string playedResumeKey = resumeKey();
    game_.currentStoryChapterInfoProgress = {};
    // These three maps replace the player's own completely; nothing from the old ones is merged
    // in.
    player.storyCharacterVariations = reward.storyCharacterVariations;
    player.storyCharacterChoices = reward.storyCharacterChoices;
    player.storyChoices = reward.storyChoices;
    // An empty id, or the same one, means the player stays with the story just played.
    if (!reward.currentStoryId.empty() && reward.currentStoryId != storyId) adoptNextStory(reward, storyId);
    // Uses the key saved above; one built now could name the next chapter and leave the finished
    // one resumable.
    game_.runtime().preferences().deleteKey(playedResumeKey);
    game_.displayHudForStory(true);
    if (!player.getStoryRewardsByChest) game_.addOrUpdateFlag(NEXT_CHAPTER_POPUP, true);
    // The story to go on with, which the reply may have changed.
    const std::string current = player.currentStoryId.value_or("");
    // Copies just the state of the current story, so the states the player holds for other stories
    // are untouched.
    if (const auto state = reward.storiesState->find(current); state != reward.storiesState->end()) {
        if (!player.storiesState) player.storiesState.emplace();
        (*player.storiesState)[current] = state->second;
    }
    Utility::updateFinishedStories(game_.runtime().preferences(), player, current);
    // The event gets the new number of completed chapters before the player record takes it over.
    EventManager::sendEpisodesEvent(game_.runtime(), reward.chaptersCompleted);
    player.chaptersCompleted = reward.chaptersCompleted;
    // Moved last, as the lines above still read from reward; it must not be used after this.
    game_.currentStoryReward = std::move(reward);
    game_.showPrefab(PrefabType::LIBRARY);
}

// Expects reward.storiesState to be set, which onStoryResult has checked. It also writes
// oldStoryId into reward, so it has to run before reward is moved into the game manager.
void StorySerializedManager::adoptNextStory(StoryReward& reward, const std::string& oldId) {
    PlayerBean& player = game_.currentPlayer;
    // The current story changes even when the cover step below returns early.
    player.currentStoryId = reward.currentStoryId;
    auto& covers = game_.storyAvailableCovers;
    // Nothing to carry over when the new story already has a cover or the old one has none. The
    // old state then stays in the player's map as well.
    if (covers.contains(reward.currentStoryId) || !covers.contains(oldId)) return;
    covers[reward.currentStoryId] = covers.at(oldId);
    // failStory reads this id later, to report the failure under the story's earlier id.
    reward.oldStoryId = oldId;
    // The old state is erased only when the reply holds the new one. Going from "12" to "15",
    // entry "15" is added first and "12" removed after, so the player is not left with neither.
    if (const auto state = reward.storiesState->find(reward.currentStoryId); state != reward.storiesState->end()) {
        if (!player.storiesState) player.storiesState.emplace();
        (*player.storiesState)[reward.currentStoryId] = state->second;
        player.storiesState->erase(oldId);
    }
}

// Needs no backend reply: the onboarding is closed with preferences, flags and events alone.
void StorySerializedManager::finishTutorial() {
    Preferences& preferences = game_.runtime().preferences();
    PlayerBean& player = game_.currentPlayer;
    // The onboarding is a first chapter, hence the fixed "_1" at the end of the key.
    preferences.deleteKey(Utility::STORY_PREFIX + currentStoryId() + "_1");
    game_.displayHudForStory(true);
    preferences.setInt(Utility::ON_BOARDING_STEP, 3);
    EventManager::logTutorialEvent(game_.runtime(), 3);
    // Marks the onboarding story as finished before the current story is switched further down.
    Utility::updateFinishedStories(preferences, player, currentStoryId());
    game_.addOrUpdateFlag(SHOW_INVEST_ARROW, true);
    Json parameters = Json::object();
    parameters["episode"] = 1;
    parameters["story"] = Utility::toLowerAscii(currentStoryId());
    parameters["type"] = "x";
    parameters["diamonds_balance"] = player.gems;
    parameters["tickets_balance"] = player.tickets;
    parameters["cash_balance"] = player.cash;
    parameters["level"] = player.level;
    parameters["story_tag"] = "none";
    parameters["is_first"] = true;
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "episode_finish", parameters);
    // Moves the player to the first story of the map. With no stories yet, the current id stays as
    // it is.
    if (player.storiesState && !player.storiesState->empty()) {
        player.currentStoryId = player.storiesState->begin()->first;
        Log::debug("GameManager.Instance.currentPlayer.currentStoryId==>" + *player.currentStoryId);
    }
    // The library comes up as it does on every later start: its tab highlighted.
    game_.footerClick(0);
    game_.showPrefab(PrefabType::LIBRARY);
}

// The chapter is locked only after the backend has agreed. On an error the handler returns early,
// with progress and states unchanged.
void StorySerializedManager::failStory() {
    Log::info("fail story");
    PlayFabManager::Instance->callCloudScript(
        "failStory", whilePlaying([this](const CloudScriptResult& result) {
            if (result.error) {
                showScriptError(game_, result);
                return;
            }
            game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
            game_.currentStoryChapterInfoProgress = {};
            game_.displayHudForStory(true);
            game_.addOrUpdateFlag(NEXT_CHAPTER_POPUP, true);
            PlayerBean& player = game_.currentPlayer;
            if (player.storiesState) {
                // Locks the local copy of the state too, so the library does not show the chapter
                // as open.
                if (const auto state = player.storiesState->find(currentStoryId()); state != player.storiesState->end())
                    state->second.chapterUnlocked = false;
            }
            const StoryState* state = storyState();
            // When the story was taken over from another one, the event uses the earlier id;
            // otherwise the current one.
            const std::string old = game_.currentStoryReward.oldStoryId;
            Json parameters = Json::object();
            // One below the chapter held in the state: with chapterId 4 the event reports episode
            // 3.
            parameters["episode"] = (state ? state->chapterId : 0) - 1;
            parameters["story"] = Utility::toLowerAscii(old.empty() ? currentStoryId() : old);
            parameters["type"] = storyType();
            parameters["diamonds_balance"] = player.gems;
            parameters["tickets_balance"] = player.tickets;
            parameters["cash_balance"] = player.cash;
            parameters["level"] = player.level;
            parameters["is_first"] = game_.runtime().preferences().has(Utility::TUTORIAL_ON_GOING);
            EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "episode_fail", parameters);
            game_.showPrefab(PrefabType::LIBRARY);
        }),
        Json{{"currentStoryId", currentStoryId()}});
}

// Leaves without a backend call and does not delete the resume key, unlike a finished chapter, so
// the place reached is kept.
void StorySerializedManager::exit() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::DELETE, false, 0, false);
    const StoryState* state = storyState();
    Preferences& preferences = game_.runtime().preferences();
    Json parameters = Json::object();
    // Without a stored state, the index of the chapter being played stands in for its id.
    parameters["episode"] = state ? state->chapterId : chapterIndex;
    parameters["story"] = Utility::toLowerAscii(state ? state->storyId : currentStoryId());
    parameters["type"] = storyType();
    // Node name and line index, as in "intro_4" for the fifth line of that node.
    parameters["last_question_number"] = currentNodeName + "_" + std::to_string(currentLineIndex);
    parameters["level"] = game_.currentPlayer.level;
    // Has to be read before the key is deleted below, or the event would always say false.
    parameters["is_first"] = preferences.has(Utility::TUTORIAL_ON_GOING);
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "quit_story", parameters);
    Log::debug("last node name =>" + currentNodeName);
    game_.currentStoryChapterInfoProgress = {};
    // Also drops the oldStoryId of the last reward, so a later failure is reported under the
    // current story id.
    game_.currentStoryReward = {};
    game_.displayHudForStory(true);
    game_.deleteFlag(DTD_EPISODE_SPEND_GEMS);
    game_.deleteFlag(DTD_EPISODE_SPEND_TICKETS);
    preferences.deleteKey(Utility::TUTORIAL_ON_GOING);
    game_.showPrefab(PrefabType::LIBRARY);
}

}  // namespace kav
