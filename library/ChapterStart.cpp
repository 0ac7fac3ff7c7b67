/*
 * Starts a story's chapter from a Play button: takes the payment if one is due, reports the start,
 * asks the backend for the unlock, then opens the chapter's folder or downloads and unpacks its
 * archive. startStoryChapter is a coroutine that decides from a copy of the story's state. The
 * unlock runs beside it, and its answer goes into the player's record, not into that copy.
 * mustBePaid settles both the payment and what the start event says of it.
 */
#include "library/ChapterStart.h"

#include "core/CloudScriptReply.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "core/utility/TextFormat.h"
#include "online/PlayFabManager.h"
#include "platform/data/Files.h"
#include "platform/shell/Runtime.h"
#include "progression/MissingResourcesManager.h"

namespace kav {
namespace {

constexpr double kOpenDelay = 0.5;

Json chapterEventParameters(GameManager& game, const StoryState& story) {
    const PlayerBean& player = game.currentPlayer;
    Json parameters = Json::object();
    parameters["episode"] = story.chapterId;
    parameters["story"] = Utility::toLowerAscii(story.storyId);
    parameters["type"] = Utility::storyType(story);
    parameters["level"] = player.level;
    parameters["is_first"] = game.runtime().preferences().has(Utility::TUTORIAL_ON_GOING);
    return parameters;
}

}  // namespace

// The id comes by value because the routine goes on after its caller has returned; a reference
// could dangle after the first co_await.
Routine startStoryChapter(GameManager& game, std::string storyId, ChapterStartStyle style) {
    const StoryState* found = stateOf(game.currentPlayer, storyId);
    if (found == nullptr) co_return;
    // The pointer into the record may not survive the waits below, so the routine works from a
    // copy, in which chapterUnlocked stays as it was at the tap.
    const StoryState story = *found;
    const bool paid = mustBePaid(story);
    // payForChapter runs only when a payment is due; a free or unlocked chapter passes at once. A
    // refused payment leaves before anything is reported, unlocked or downloaded.
    const bool paidOrFree = !paid || co_await game.payForChapter();
    if (!story.chapterUnlocked && !paidOrFree) co_return;

    Json started = chapterEventParameters(game, story);
    started["tickets_balance"] = game.currentPlayer.tickets;
    started["cash_balance"] = game.currentPlayer.cash;
    started["diamonds_balance"] = game.currentPlayer.gems;
    if (style == ChapterStartStyle::Library || !story.chapterUnlocked) started["tickets_used"] = paid;
    EventManager::logCustomEvent(game.runtime(), game.currentPlayer,
                                 story.chapterUnlocked ? "episode_continue" : "episode_start", started);
    // A payment is reported only for a chapter that is paid for.
    if (!story.chapterUnlocked && paid) {
        const bool ticket = game.currentPlayer.tickets >= 1;
        EventManager::virtualCurrencyPaimentEvent(
            game.runtime(), Utility::toLowerAscii(story.storyId) + "_" + std::to_string(story.chapterId), "story", 1,
            ticket ? "tickets" : "diamonds", ticket ? 1 : 4);
    }
    verifyUnlockingChapter(game, storyId, style);

    const std::string fileName = story.chapterData.fileName;
    // STORY_F_FUZZ at chapter 1 gives STORY_F_FUZZ_1. The archive and the unpacked folder named
    // fileName both sit inside it, and that inner folder is what tells that the chapter is already
    // on the device.
    const std::string folder = story.storyId + "_" + std::to_string(story.chapterId);
    game.currentChapterName = fileName;
    if (folderExists(game.ppath / folder / fileName)) {
        game.displayLoadingScreen(Overlay::SHOW, Overlay::OPAQUE);
        co_await Wait::seconds(kOpenDelay);
        game.showPrefab(PrefabType::STORIES);
        co_return;
    }
    game.displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
    co_await game.DownloadStoryFile(fileName + ".zip", story.chapterData.downloadLink, folder);
    // The events say what happened: a download that failed left no archive, an unpacking that failed no folder.
    if (fileExists(game.ppath / folder / (fileName + ".zip")))
        EventManager::logCustomEvent(game.runtime(), game.currentPlayer, "episode_downloaded",
                                     chapterEventParameters(game, story));
    co_await game.decompressChapter(fileName + ".zip", folder, true);
    if (folderExists(game.ppath / folder / fileName))
        EventManager::logCustomEvent(game.runtime(), game.currentPlayer, "episode_unzipped",
                                     chapterEventParameters(game, story));
}

void verifyUnlockingChapter(GameManager& game, const std::string& storyId, ChapterStartStyle style) {
    // The answer looks its story up by this id, so it must be in place before the call goes out.
    game.currentPlayer.currentStoryId = storyId;
    PlayFabManager::Instance->callCloudScript(
        "unlockChapter",
        [&game, style](const CloudScriptResult& result) {
            const std::optional<Json> reply = resultMap(result);
            if (!reply) {
                if (result.error) showScriptError(game, result);
                return;
            }
            auto& states = game.currentPlayer.storiesState;
            const std::string id = game.currentPlayer.currentStoryId.value_or("");
            StoryState* story = states && states->contains(id) ? &states->at(id) : nullptr;
            if (story == nullptr) return;
            if (hasStatus(*reply)) {
                story->chapterUnlocked = true;
                game.updateSubstractedResourceInfo("TK", *reply);
            }
            // Read whether or not the reply has a status; a value that is missing or no integer
            // leaves the old time in place.
            const Json* read = findMember(*reply, "lastTimeRead");
            if (style == ChapterStartStyle::Library && read != nullptr && read->is_number_integer())
                story->lastTimeRead = read->get<std::int64_t>();
        },
        Json{{"Amount", 1}, {"VirtualCurrency", "TK"}, {"currentStoryId", storyId}});
}

bool mustBePaid(const StoryState& story) {
    return !story.chapterUnlocked && (story.chapterId != 1 || story.allChaptersPayant);
}

// chapterId is the next chapter to play: with 10 chapters, 10 still has one left and 11 is
// finished.
bool finished(const StoryState& story) { return story.chapterId > story.chapterCount; }

}  // namespace kav
