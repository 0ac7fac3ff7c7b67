// The story player's life: creation, the opening routine, the resume point and what goes with the panel.
#include "story/StorySerializedManager.h"
#include "core/EventManager.h"
#include "core/utility/PreferenceKeys.h"
#include "story/data/WholeNumbers.h"

#include "core/GameManager.h"
#include "core/utility/StoryIds.h"
#include "core/utility/TextFormat.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "story/StageRules.h"
#include "story/StoryLineComponent.h"
#include "story/data/ResumePoint.h"

namespace kav {
namespace {

// Size of the text and choice holders on square screens, as a share of their normal size.
constexpr float kSquareScreenScale = 0.9f;

}  // namespace

// The game is held by reference and the parts as pointers, so both must outlive this player.
StorySerializedManager::StorySerializedManager(GameManager& game, StoryPanelParts parts)
    : center(parts.center),
      scorText(parts.scorText),
      exitButton(parts.exitButton),
      progressBar(parts.progressBar),
      bgImage(parts.bgImage),
      characterCustomization(parts.characterCustomization),
      nameCustomization(parts.nameCustomization),
      darkBackground(parts.darkBackground),
      game_(game) {}

StorySerializedManager::~StorySerializedManager() = default;

void StorySerializedManager::awake() {
    // Must come first: currentStoryId() answers from this copy, and the chapter, name and choice
    // lookups below all depend on it.
    playedStoryId_ = game_.currentPlayer.currentStoryId.value_or("");
    const Preferences& preferences = game_.runtime().preferences();
    center->serializedManager = this;
    currentPanel = center;
    // The tutorial flag outlives the onboarding chapter while the rest of the tutorial runs: only that chapter plays
    // as the tutorial.
    isTutorial = preferences.has(Utility::TUTORIAL_ON_GOING) && playedStoryId_ == Utility::ONBOARDING_STORY_ID;
    const bool nameNotChosen = preferences.has(Utility::SHARED_STORY_NAME_NOT_CHOSEN);
    // Leaving is blocked while the flag for a name not yet chosen exists; the grey picture shows
    // the same state as the disabled button.
    exitButton->interactable = !nameNotChosen;
    exitButton->node().get<Image>()->material = nameNotChosen ? ImageMaterial::Grey : ImageMaterial::Normal;
    const StoryState* state = storyState();
    game_.dateToString(currentStoryId() + "_" + (isTutorial ? "1" : std::to_string(state ? state->chapterId : 0)));
    gems = game_.currentPlayer.gems;
    // Read once and then used for the chapter's folder, whereas storyKey asks the player's state
    // for the chapter each time. The tutorial counts as chapter 1, and a story without state as 0.
    chapterIndex = isTutorial ? 1 : (state ? state->chapterId : 0);
    if (isTutorial) exitButton->node().setActive(false);
    const PlayerBean& player = game_.currentPlayer;
    if (const auto name = player.characterNames.find(currentStoryId()); name != player.characterNames.end())
        playerName = name->second;
    if (const auto record = player.storyChoices.find(currentStoryId()); record != player.storyChoices.end())
        choicesRecord = record->second;
    if (const auto chosen = playerCharacterChoices().find("characterIdChosen");
        chosen != playerCharacterChoices().end())
        characterIdChosen = lenientInt(chosen->second);
    game_.displayHudForStory(false);
    game_.hideSplash();
}

void StorySerializedManager::start() { opening_ = scene().scheduler().start(openChapter(), "chapter opening"); }

// The order matters: the build fills storyData, which the exit test and the progress bar read, and
// the saved position and score must be back before showNode draws the first line.
// retryDownloadingChapter runs it again from the top.
Routine StorySerializedManager::openChapter() {
    ppath = game_.ppath.string();
    // Cleared before the build so that a success from an earlier run cannot count for this one; if
    // it is still false afterwards, nothing is shown.
    buildDone = false;
    co_await buildStoryFromPersistenceData(chapterFolderName());
    if (!buildDone) co_return;
    successExit = hasSuccessExit();
    if (game_.resolutionType == ScreenResolutionType::SQUARE) {
        // The choices are scaled through the parent of the first slot, and a missing holder is
        // passed over. The scale is set, not multiplied, so opening the chapter again does not
        // shrink it further.
        for (Node* holder : {center->choiceHolderList.empty() ? nullptr : center->choiceHolderList[0]->parent(),
                             center->textHolder, center->systemTextHolder})
            if (holder != nullptr) holder->rect.scale = {kSquareScreenScale, kSquareScreenScale};
    }
    Preferences& preferences = game_.runtime().preferences();
    // Without a saved entry the point reads "start". Parts that the saved text lacks leave the
    // current indices untouched.
    const ResumePoint resume = parseResumePoint(preferences.getString(resumeKey(), "start"));
    if (resume.lineIndex) currentLineIndex = *resume.lineIndex;
    if (resume.jumpIndexLimit) currentJumpIndexLimit = *resume.jumpIndexLimit;
    if (isTutorial) {
        const PlayerBean& player = game_.currentPlayer;
        const Json parameters = {{"episode", 1},
                                 {"story", Utility::toLowerAscii(currentStoryId())},
                                 {"type", "x"},
                                 {"level", player.level},
                                 {"is_first", true},
                                 {"tickets_balance", player.tickets},
                                 {"cash_balance", player.cash},
                                 {"diamonds_balance", player.gems}};
        // The same test decides between a start and a continue event, and only a real start also
        // logs the tutorial step.
        const bool starting = resume.node == "start";
        EventManager::logCustomEvent(game_.runtime(), player, starting ? "episode_start" : "episode_continue",
                                     parameters);
        if (starting) EventManager::logTutorialEvent(game_.runtime(), -1);
    }
    // A chapter begun afresh reads no saved score; a resumed one without a saved score falls back
    // to zeros.
    if (resume.node != "start") {
        const ScoreParts parts = parseScoreParts(preferences.getString(scoreKey(), "0_0_0_0_0"));
        score = parts.score;
        step = parts.step;
        game_.currentStoryChapterInfoProgress.choiceGemsNumber = parts.choiceGemsNumber;
        game_.currentStoryChapterInfoProgress.goodAnswers = parts.goodAnswers;
        game_.currentStoryChapterInfoProgress.choiceSkill = parts.choiceSkill;
        scorText->text = std::to_string(score);
        progressBar->fillAmount = progressFill(step, storyData.longestPath);
    }
    showNode(resume.node, currentLineIndex, true, false);
}

// The archive is unpacked to where openChapter looks. For story "12", chapter 3 and chapter name
// "ch", "ch.zip" goes to folder "12_3" and the build then reads "12_3/ch".
Routine StorySerializedManager::retryDownloadingChapter() {
    game_.displayErrorPop(ErrorPop::HIDE, "NO NETWORK CONNECTION DETECTED", ErrorPop::RETRY,
                          ErrorPop::NO_DYNAMIC_RETRY);
    const std::string folder = currentStoryId() + "_" + (isTutorial ? "1" : std::to_string(chapterIndex));
    // The onboarding chapter comes from its own link into its own folder.
    const StoryState* state = storyState();
    const std::string link = isTutorial ? game_.currentPlayer.storyOnBoardingLink
                                        : (state ? state->chapterData.downloadLink : std::string());
    const std::string archive =
        (isTutorial ? Utility::onboardingFileName(game_.currentPlayer.storyOnBoardingLink) : game_.currentChapterName) +
        ".zip";
    // Each step needs the files of the one before, so they are awaited in turn.
    co_await game_.DownloadStoryFile(archive, link, folder);
    co_await game_.decompressChapter(archive, folder, false);
    co_await openChapter();
}

void StorySerializedManager::onDestroy() { releaseClipsAndPictures(); }

void StorySerializedManager::releaseClipsAndPictures() {
    AudioDevice& audio = game_.runtime().audio();
    // Music is stopped before any clip is released, as the one playing may be among them.
    if (bgMusicPlaying) audio.stopMusic();
    for (const auto& [name, clip] : musicBackgroundsMap) audio.release(clip);
    // Emptying the map after the release keeps a second call from releasing a clip twice.
    musicBackgroundsMap.clear();
    backgroundsMap.clear();
    characterTextures.clear();
    staticImagesMap.reset();
    charactersMap.clear();
    characterAtlas.reset();
}

// The story of the chapter on screen: a reply that names another current story meanwhile (the onboarding's
// questionnaire) does not move the chapter's own keys.
std::string StorySerializedManager::currentStoryId() const {
    // Before awake has stored the played story, the player's current one answers.
    return playedStoryId_ ? *playedStoryId_ : game_.currentPlayer.currentStoryId.value_or("");
}

// Null when the player has no states at all or none for this story, so callers must test it. The
// pointer leads into the player's map and should be fetched anew, not kept across a wait.
const StoryState* StorySerializedManager::storyState() const {
    const auto& states = game_.currentPlayer.storiesState;
    if (!states) return nullptr;
    const auto found = states->find(currentStoryId());
    return found == states->end() ? nullptr : &found->second;
}

// Saved progress is found by this text, so changing its form would lose it. Story "12" gives
// "12_1" as the tutorial, "12_3" in chapter 3 and "12_0" without state.
std::string StorySerializedManager::storyKey() const {
    if (isTutorial) return currentStoryId() + "_1";
    const StoryState* state = storyState();
    return state ? state->storyId + "_" + std::to_string(state->chapterId) : currentStoryId() + "_0";
}

std::string StorySerializedManager::resumeKey() const { return "story" + storyKey(); }

// For key "12_3" this is "score story12_3", next to the resume point under "story12_3".
std::string StorySerializedManager::scoreKey() const { return "score story" + storyKey(); }

std::string StorySerializedManager::chapterFolderName() const {
    if (isTutorial)
        return currentStoryId() + "_1/" + Utility::onboardingFileName(game_.currentPlayer.storyOnBoardingLink);
    return currentStoryId() + "_" + std::to_string(chapterIndex) + "/" + game_.currentChapterName;
}

// The stage is joined directly to "storyId: ", so it has to bring its own separator. Chapter and
// node are added only when there is a state.
std::string StorySerializedManager::failureText(std::string_view stage, std::string_view what) const {
    std::string text = std::string(stage) + "storyId: " + currentStoryId();
    if (const StoryState* state = storyState())
        text += ", storyChapter: " + std::to_string(state->chapterId) + ", currentNodeName: " + currentNodeName;
    return text + ", Exception details: " + std::string(what);
}

TextMap& StorySerializedManager::playerVariables() {
    // Asking for a story without variables creates an empty entry for it in the player's data.
    return game_.currentPlayer.storyCharacterVariations[currentStoryId()];
}

TextMap& StorySerializedManager::playerCharacterChoices() {
    // The key is the story id held in the state, and as above a missing entry is created by the
    // lookup.
    const StoryState* state = storyState();
    return game_.currentPlayer.storyCharacterChoices[state ? state->storyId : std::string()];
}

bool StorySerializedManager::hasSuccessExit() const {
    // Only the last line of a node can be its exit, and one such node is enough. Empty nodes are
    // passed over because they have no last line to read.
    for (const auto& [name, lines] : storyData.storyNodes)
        if (!lines.empty() && matchStoryLineType(lines.back().type) == StoryLineType::EXIT_SUCCESS_) return true;
    return false;
}

}  // namespace kav
