// The game manager's story lists.
#include <algorithm>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryContentMarkers.h"
#include "core/utility/StoryIds.h"
#include "core/utility/TextFormat.h"
#include "core/utility/UtilityValues.h"
#include "platform/data/Files.h"
#include "platform/data/JsonBinder.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Scene.h"

namespace kav {

// Sorts every story into one of four lists, which are emptied first, so a player without
// storiesState ends with all four empty. The lists hold copies: after a change to storiesState
// they are stale until this runs again.
void GameManager::classifyAllStories() {
    continuePlayingStories.clear();
    newStories.clear();
    waitForContentStories.clear();
    completedPlayingStories.clear();
    if (!currentPlayer.storiesState) return;
    for (const auto& [id, story] : *currentPlayer.storiesState) {
        // chapterId counts from 1 and names the chapter to read next: with 10 chapters, 10 is
        // still one to go (9 < 10) and 11 means none is left (10 < 10 fails).
        const bool chapterLeft = story.chapterId - 1 < story.chapterCount;
        if (!chapterLeft) {
            (story.storyCompleted ? completedPlayingStories : waitForContentStories).push_back(story);
        } else if (story.chapterId == 1 && !story.chapterUnlocked) {
            newStories.push_back(story);
        } else {
            // Newest read first; a story read at the same time as others goes behind them.
            const auto at = std::ranges::find_if(continuePlayingStories, [&](const StoryState& placed) {
                return placed.lastTimeRead < story.lastTimeRead;
            });
            // With 50 and 30 in the list, 40 goes before the 30, and another 30 goes to the end,
            // because the test above stops only at a strictly smaller time.
            continuePlayingStories.insert(at, story);
        }
    }
}

Routine GameManager::downloadCoversFromStory(std::function<void()> action) {
    classifyAllStories();
    refreshNewContentMarks();
    co_await downloadAllAvailableCoverStories();
    co_await downloadAllAvailableCoverFeaturedStories();
    runtime_.preferences().deleteKey(Utility::SHARED_STORY_NAME_NOT_CHOSEN);
    if (action) action();
}

// Fetches the featured covers first, unlike downloadCoversFromStory. It takes no turn by itself;
// downloadLibrary puts it in line through startLibraryDownload.
Routine GameManager::downloadLibraryAsync() {
    classifyAllStories();
    refreshNewContentMarks();
    co_await downloadAllAvailableCoverFeaturedStories();
    co_await downloadAllAvailableCoverStories();
    runtime_.preferences().deleteKey(Utility::SHARED_STORY_NAME_NOT_CHOSEN);
}

void GameManager::downloadLibrary(std::shared_ptr<const bool> answered) {
    // The lambda captures nothing: a coroutine keeps its parameters in its frame, but captures
    // would live in the closure, which is gone before the first wait ends.
    startLibraryDownload([](GameManager& game, std::shared_ptr<const bool> reply) -> Routine {
        // A reply lost on the way holds the library back no longer than a call's time-out.
        constexpr double kStep = 0.1;
        // Looks every 0.1 seconds whether the shared answer has turned true, and goes on with what
        // is known after TIMEOUT_SERVER seconds.
        for (double waited = 0; !*reply && waited < Utility::TIMEOUT_SERVER; waited += kStep)
            co_await Wait::seconds(kStep);
        co_await game.downloadLibraryAsync();
    }(*this, std::move(answered)));
}

// Two refreshes at once would fetch the same covers into the same folders: each waits for the one before it.
void GameManager::startLibraryDownload(Routine download) {
    // Drops the handles of finished downloads, so the list holds the ones still waiting or
    // running; libraryDownloading() asks the same handles.
    std::erase_if(libraryDownloads_, [](const TaskHandle& running) { return !running.active(); });
    libraryDownloads_.push_back(scene().scheduler().start(
        inLibraryDownloadTurn(std::move(download), nextLibraryDownload_++), "library refresh"));
}

// Turns are handed out in the order of the calls and served one at a time: a download with turn 3
// starts when the served count has reached 3, which the end of turn 2 brings about.
Routine GameManager::inLibraryDownloadTurn(Routine download, std::uint64_t turn) {
    co_await Wait::until([this, turn] { return libraryDownloadServed_ == turn; });
    // The next one's turn comes however this one ends: done, failed or stopped.
    struct TurnDone {
        std::uint64_t& served;
        // Runs when the coroutine leaves its scope, also through an exception from the download
        // awaited below.
        ~TurnDone() { ++served; }
    } done{libraryDownloadServed_};
    co_await std::move(download);
}

bool GameManager::libraryDownloading() const {
    return std::ranges::any_of(libraryDownloads_, [](const TaskHandle& running) { return running.active(); });
}

void GameManager::refreshNewContentMarks() {
    Preferences& preferences = runtime_.preferences();
    Utility::markNewStories(preferences, currentPlayer);
    newStoriesNotf = Utility::checkNewStoriesContent(preferences, currentPlayer);
    // The badge reads newStoriesNotf, so it is refreshed after the check has filled it.
    updateLibraryBadge();
}

void GameManager::proceedTofirstScenario() { startRoutine(proceedTofirstScenarioAsync(), "first scenario"); }

// Puts the first chapter ahead of most of the artwork: only the featured covers are fetched before
// it, and the rest once startChapter has finished.
Routine GameManager::proceedTofirstScenarioAsync() {
    classifyAllStories();
    co_await downloadAllAvailableCoverFeaturedStories();
    co_await startChapter(true, false);
    co_await downloadAllAvailableCoverStories();
    runtime_.preferences().deleteKey(Utility::SHARED_STORY_NAME_NOT_CHOSEN);
    footerClick(0);
}

void GameManager::enforceFirstStoryViaDeeplink(const std::string& storyId) {
    // A capital M anywhere in the id gives 0, logged as male; any other id gives 1, female.
    const int genderCode = storyId.find('M') != std::string::npos ? 0 : 1;
    Json parameters = Json::object();
    parameters["age"] = 0;
    parameters["sexChosen"] = genderCode;
    parameters["skip"] = false;
    parameters["inGame"] = false;
    parameters["story"] = storyId;
    backend_.callCloudScript(
        "completeFirstPlayerData",
        [this, genderCode](const CloudScriptResult& result) {
            displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
            const std::optional<Json> reply = resultMap(result);
            if (!reply) {
                if (result.error) showScriptError(*this, result);
                return;
            }
            if (!hasStatus(*reply, "successful")) return;
            JsonBinder binder(*reply, "completeFirstPlayerData");
            // The player's record changes only when storiesState came with the reply. Within that,
            // the current story id, the featured covers and the link are each replaced just when
            // present, else the old value stays.
            if (auto states = readRecordMapMember<StoryState>(binder, "storiesState")) {
                EventManager::logCustomEvent(runtime_, currentPlayer, "onboarding_questionary",
                                             Json{{"gender", genderCode == 1 ? "female" : "male"}, {"status", true}});
                currentPlayer.storiesState = std::move(*states);
                if (const Json* id = findMember(*reply, "currentStoryId"))
                    currentPlayer.currentStoryId = jsonTextForm(*id);
                currentPlayer.playerSex = genderCode == 1 ? "female" : "male";
                if (auto covers = readRecordListMember<CoverFeaturedStoryInfo>(binder, "storiesFeaturedCover"))
                    currentPlayer.storiesFeaturedCover = std::move(*covers);
                if (const Json* link = findMember(*reply, "storyOnBoardingLink"); link && link->is_string())
                    currentPlayer.storyOnBoardingLink = link->get<std::string>();
                EventManager::logTutorialEvent(runtime_, -1);
                devToDevManager.AttributePlayerTutorialType();
                // Comes after the record has been filled: the first scenario sorts storiesState
                // and starts from storyOnBoardingLink.
                proceedTofirstScenario();
                EventManager::logTutorialEvent(runtime_, -2);
            }
            EventManager::setUserProperties(runtime_, 0, genderCode, false);
        },
        parameters);
}

// Resolves the chapter's folder, file and link, then shows the story panel at once when the
// chapter is already unpacked, or else downloads and unpacks it. With first set it takes the
// onboarding chapter, which needs no entry in storiesState; state is null then and is not touched.
Routine GameManager::startChapter(bool first, bool showLoading) {
    std::string folder;
    std::string fileName;
    std::string link;
    const StoryState* state = nullptr;
    if (first) {
        currentPlayer.currentStoryId = Utility::ONBOARDING_STORY_ID;
        runtime_.preferences().setString(Utility::FIRST_STORY_ID, Utility::ONBOARDING_STORY_ID);
        fileName = Utility::onboardingFileName(currentPlayer.storyOnBoardingLink);
        folder = std::string(Utility::ONBOARDING_STORY_ID) + "_1";
        link = currentPlayer.storyOnBoardingLink;
    } else {
        const std::string id = currentPlayer.currentStoryId.value_or("");
        if (!currentPlayer.storiesState || !currentPlayer.storiesState->contains(id)) {
            Log::error("no state of the story " + id + " to start a chapter of");
            showPrefab(PrefabType::LIBRARY);
            co_return;
        }
        state = &currentPlayer.storiesState->at(id);
        // An id of abc at chapter 3 gives the folder abc_3.
        folder = id + "_" + std::to_string(state->chapterId);
        fileName = state->chapterData.fileName;
        link = state->chapterData.downloadLink;
    }
    const bool unpacked = folderExists(ppath / folder / (first ? fileName : currentChapterName));
    currentChapterName = fileName;
    if (showLoading) displayLoadingScreen(Overlay::SHOW, Overlay::OPAQUE);
    if (unpacked) {
        hideSplash();
        showPrefab(PrefabType::STORIES);
        co_return;
    }
    // Built before the first wait because state points into currentPlayer.storiesState, which a
    // backend reply can replace in the meantime; state is not used after the waits.
    Json parameters = Json::object();
    parameters["episode"] = first ? Json("1") : Json(state->chapterId);
    parameters["story"] = Utility::toLowerAscii(first ? currentPlayer.currentStoryId.value_or("") : state->storyId);
    parameters["type"] = first ? std::string("x") : Utility::storyType(*state);
    parameters["level"] = currentPlayer.level;
    parameters["is_first"] = first;
    co_await DownloadStoryFile(fileName + ".zip", link, folder);
    // The events say what happened: a failed download leaves no archive, a failed unpacking no folder.
    if (!first && fileExists(ppath / folder / (fileName + ".zip")))
        EventManager::logCustomEvent(runtime_, currentPlayer, "episode_downloaded", parameters);
    co_await decompressChapter(fileName + ".zip", folder, true);
    if (folderExists(ppath / folder / fileName))
        EventManager::logCustomEvent(runtime_, currentPlayer, "episode_unzipped", parameters);
}

}  // namespace kav
