// Playing a chapter node by node and line by line on the centre panel.
#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "core/utility/TextFormat.h"
#include "core/utility/UtilityValues.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"
#include "story/LinePresentation.h"
#include "story/StageRules.h"
#include "story/StoryCharacterCustomization.h"
#include "story/StoryLineComponent.h"
#include "story/StorySerializedManager.h"
#include "story/StoryTextForms.h"
#include "story/data/BackgroundStep.h"
#include "story/data/BranchRule.h"
#include "story/data/ChoicePricing.h"
#include "story/data/ResumePoint.h"

namespace kav {
namespace {

constexpr double kLineStartSeconds = 0.01;
constexpr double kBackgroundFadeHoldSeconds = 0.6;
constexpr double kStageSeconds = 0.5;
constexpr double kTapLockSeconds = 1.0;
constexpr float kChapterMusicVolume = 0.2f;

// These prefixes go to failureText in front of the reason: the first for a chapter without a start
// node, the second for a speaker failure on an ordinary line, the fourth for one on a decision
// line.
constexpr std::string_view kFirstPart =
    "Exception in StorySerializedManager class, method : showStotyLine, first part, ";
constexpr std::string_view kSecondPart =
    "Exception in StorySerializedManager class, method : showStotyLine, second part, ";
constexpr std::string_view kFourthPart =
    "Exception in StorySerializedManager class, method : showStotyLine, fourth part, ";

// Accepts null, so panel parts passed as pointers may be absent. Call sites that use
// node->setActive directly do not have that tolerance.
void setShown(Node* node, bool shown) {
    if (node != nullptr) node->setActive(shown);
}

}  // namespace

// Judges the node by its last line, whichever line is on screen. That single test decides what the
// back button does, whether it is forced visible, and whether showNode may validate the stored
// name.
bool StorySerializedManager::lastLineIsNameInput() const {
    return !currentNode.empty() && isNameInput(currentNode.back());
}

// Makes a node current and starts its line at jumpIndex as a routine. The title is taken by value
// because an unknown one is replaced with "start". With startNode true the existing
// currentJumpIndexLimit stays, otherwise the entry line becomes the earliest line the back button
// leads to. returnToCharacterScreen is only handed on, down to the character picker.
void StorySerializedManager::showNode(std::string title, int jumpIndex, bool startNode, bool returnToCharacterScreen) {
    auto node = storyData.storyNodes.find(title);
    if (node == storyData.storyNodes.end()) {
        // Falling back to the start node also resets step and the bar, so progress matches a
        // chapter begun afresh. A chapter without a start node logs an error and leaves the
        // current node as it was.
        restartProgress();
        title = "start";
        node = storyData.storyNodes.find(title);
        if (node == storyData.storyNodes.end()) {
            Log::error(failureText(kFirstPart, "the chapter has no start node"));
            return;
        }
    }
    const std::vector<StoryLineSerialized>& lines = node->second;
    // An index outside the node falls back to its first line: with 5 lines, 4 is kept while 5 and
    // -1 become 0.
    if (jumpIndex < 0 || jumpIndex >= static_cast<int>(lines.size())) jumpIndex = 0;
    if (!startNode) currentJumpIndexLimit = jumpIndex;
    currentNodeTitle = title;
    game_.addOrUpdateFlag(AD_PLACEMENT, Utility::toLowerAscii(currentStoryId()) + "_" + std::to_string(chapterIndex) +
                                            "_" + currentNodeName);
    currentLineIndex = jumpIndex;
    // The lines are copied, so currentNode is what the tap handlers and setTapHints index from
    // here on, not the map entry.
    currentNode = lines;
    currentNodeName = title;
    // An empty node becomes current but starts no line. This check also has to come before
    // lines.back() and the indexing below.
    if (lines.empty()) return;
    if (step >= 4 && title != "start" && !lastLineIsNameInput() &&
        game_.runtime().preferences().has(Utility::PLAYER_CHARACTER_PREFIX + currentStoryId()))
        validateName("", "", "playername", false);
    const StoryLineSerialized& last = lines.back();
    // The bar is filled as soon as a node that ends the chapter is entered, not when its last line
    // is reached. A plain EXIT counts here only while successExit is false.
    if (isLineKind(last.type, StoryLineType::EXIT_SUCCESS_) ||
        (isLineKind(last.type, StoryLineType::EXIT) && !successExit))
        progressBar->fillAmount = 1;
    // The routine receives its own copy of the line, so it does not depend on currentNode staying
    // unchanged while it waits.
    lineRoutine_ = scene().scheduler().start(
        showFirstLine(lines[static_cast<std::size_t>(currentLineIndex)], returnToCharacterScreen), "story line");
}

// Shows the line a node is entered on and then sets the tap hints. Lines reached through playLine
// skip this, because the timer in lockTaps restores their hints.
Routine StorySerializedManager::showFirstLine(StoryLineSerialized line, bool returnToCharacterScreen) {
    co_await showStoryLine(std::move(line), true, returnToCharacterScreen);
    setTapHints();
}

// Stages one line in order: resume point, background, music, panel, speaker, text, icons, and
// finally what a tap or choice will do. The line is a by-value parameter, so it lives in the
// coroutine across the waits. Chapter ends and speaker failures leave early, before any text is
// shown.
Routine StorySerializedManager::showStoryLine(StoryLineSerialized line, bool firstLine, bool returnToCharacterScreen) {
    // The tap area has no listener until the line stands on the stage: a tap meanwhile goes nowhere.
    const InputHolds::Hold staging = game_.runtime().inputHolds().hold();
    co_await Wait::seconds(kLineStartSeconds);
    storeResumePoint(line);
    // This still acts on the back button chosen by the previous line. showLineText applies the
    // rule again once it has picked the button for this one.
    applyBackButtonRule();
    reset();
    currentPanel = center;

    const std::optional<std::string> shownBackground =
        bgImage->sprite ? std::optional(bgImage->sprite->name) : std::nullopt;
    // Everything the fade decision needs is gathered here, including the name of the sprite now
    // shown and whether the line's background id is known, so this must run before showBackground
    // replaces the sprite.
    const BackgroundStep background = backgroundStep(currentNode, currentLineIndex, line, firstLine, shownBackground,
                                                     backgroundsMap.contains(line.bgId));
    // With a fade the new picture is set right after the fade starts, and the panel stays hidden
    // until it is switched on again below. Without one the picture is swapped with no wait, and an
    // empty name keeps the present picture.
    if (background.fade) {
        fadeInOutBg();
        showBackground(background.show);
        setPlaying(*currentPanel, false);
        co_await Wait::seconds(kBackgroundFadeHoldSeconds);
    } else if (!background.show.empty()) {
        showBackground(background.show);
    }
    playLineMusic(line);
    resetPanel(line);

    const LinePath path = linePath(line, successExit);
    // Chapter ends are handled before a speaker is staged, so an exit line's text is not
    // displayed. Its resume point, background and music have been dealt with by then.
    if (path == LinePath::FinishChapter || path == LinePath::FailChapter) {
        endChapter(path == LinePath::FailChapter);
        co_return;
    }
    const bool decision = path == LinePath::Decision;
    // A decision shows its panel before the speaker is staged. Other lines show it only after the
    // stage wait, just before their text is set.
    if (decision) setPlaying(*currentPanel, true);
    const std::optional<std::string> title = stageSpeaker(line, decision, background.fade);
    // Without a title there is nothing to present. stageSpeaker has logged the reason, and the
    // line ends with no tap listener added.
    if (!title) co_return;
    const bool narrated = line.characterId.empty() && line.staticCharacter.empty();
    // Hides the text box of the other kind during the stage wait: a line with neither character id
    // nor static character hides the dialogue box, a spoken line hides the narration box.
    setShown(narrated ? currentPanel->textHolder : currentPanel->systemTextHolder, false);
    co_await Wait::seconds(kStageSeconds);
    // The text step shows this line's stage: the stage routine ends its own half second first.
    co_await Wait::until([this] { return !stageRoutine_.active(); });

    // Must run before showLineText, which overwrites oldcharacterTitle. Here that field still
    // names the previous line's speaker, so the two titles can be compared.
    const LinePresentation shown = presentLine(line, path, *title, !lastSkinName.empty(), oldcharacterTitle);
    if (!decision) setPlaying(*currentPanel, true);
    showLineText(line, shown);
    if (!decision) currentPanel->hideChoices();
    showLineMarks(shown);
    endLine(line, shown.ending, returnToCharacterScreen);
}

// Saves where the chapter resumes, as node name, line index and back limit. A PLAYER_CHARACTER
// line is also saved under a second key, which backToCharacterSelection reads to return to the
// picker.
void StorySerializedManager::storeResumePoint(const StoryLineSerialized& line) {
    Preferences& preferences = game_.runtime().preferences();
    const bool exitWithSuccess =
        successExit && !currentNode.empty() && isLineKind(currentNode.back().type, StoryLineType::EXIT);
    const std::string point = resumePointText(currentNodeName, currentLineIndex, currentJumpIndexLimit);
    // When the chapter is being left with success through a node ending in EXIT, the earlier
    // resume point is kept instead of one inside that node.
    if (!exitWithSuccess) preferences.setString(resumeKey(), point);
    if (isLineKind(line.type, StoryLineType::PLAYER_CHARACTER)) {
        const StoryState* state = storyState();
        // backToCharacterSelection builds this key with the same expression. Change both together,
        // or the saved point will not be found.
        const std::string key = state ? state->storyId + "_" + std::to_string(state->chapterId) : storyKey();
        preferences.setString(Utility::CHARACTER_NODE_PREFIX + key, point);
    }
}

void StorySerializedManager::resetPanel(const StoryLineSerialized& line) {
    currentPanel = center;
    setShown(currentPanel->bubbleImage, false);
    // Listeners from the previous line have to go before endLine adds a new one, otherwise one tap
    // would run both actions.
    currentPanel->nextLineButton->removeAllListeners();
    // A listed price alone does not make the block premium: a choice listed at 10 whose effective
    // price comes to 0 does not count, and one choice that really costs something is enough.
    isPremumBlock = std::ranges::any_of(line.choices, [](const StoryChoiceSerialized& choice) {
        return choice.price >= 1 && effectivePrice(choice, Utility::DEFAULT_GEMS_PRICE) > 0;
    });
}

// Reports the exit first and then hands over to the fail or finish flow. Only a successful end
// hides the panel here.
void StorySerializedManager::endChapter(bool fails) {
    if (!fails) setPlaying(*currentPanel, false);
    sendChoicesEvent(fails ? "exit_fail" : "exit", true);
    if (fails)
        failStory();
    else
        finishStory();
}

// Puts the speaker on stage and returns the title to show with the text. resolveSpeaker makes the
// decision and this method carries it out. An empty optional means the speaker could not be
// resolved and the caller must stop the line.
std::optional<std::string> StorySerializedManager::stageSpeaker(const StoryLineSerialized& line, bool decision,
                                                                bool backgroundFaded) {
    const StageInstruction instruction = resolveSpeaker(line, speakerContext(), decision, backgroundFaded);
    if (const auto* failure = std::get_if<SpeakerFailure>(&instruction)) {
        Log::error(failureText(decision ? kFourthPart : kSecondPart, failure->reason));
        return std::nullopt;
    }
    if (const auto* character = std::get_if<SetupCharacter>(&instruction)) {
        // The old skeleton has to be removed before setupCharacter runs, since that call stages
        // the new character on the same panel.
        if (character->removeSkeletonFirst) currentPanel->skeletonHolder->destroyChildren();
        setupCharacter(*character);
        return character->characterTitle;
    }
    // Clearing the stage also resets what is remembered about the last character. presentLine is
    // later told whether lastSkinName is empty, so leaving it set would describe a character that
    // is no longer there.
    if (std::holds_alternative<ClearStage>(instruction)) {
        currentPanel->skeletonHolder->destroyChildren();
        currentAnimation = nullptr;
        setShown(currentPanel->characterHolder, false);
        setShown(currentPanel->expressionPanel, false);
        characterChanging = true;
        lastSkinName.clear();
        return speakerTitle(line.characterName);
    }
    // The remaining instruction leaves the stage untouched and gives the player's title.
    return "you";
}

// Fills either the narration box or the dialogue box and hides the other one. It also moves
// backButton to the button of the chosen box, which is why the back rule is applied again
// afterwards.
void StorySerializedManager::showLineText(const StoryLineSerialized& line, const LinePresentation& shown) {
    StoryLineComponent& panel = *currentPanel;
    const std::string text = replaceVariablesAndFormsInText(line.text);
    if (shown.narration) {
        panel.setAnimatedText(*panel.systemLineText, text);
        // The dots image and the title text exclude each other: exactly one of them is switched on
        // for a narration line.
        setShown(panel.systemTriplePointTitleImage, shown.titleDots);
        setShown(&panel.systemTitleText->node(), !shown.titleDots);
        panel.systemTitleText->text = shown.title;
        setShown(panel.systemTextHolder, true);
        setShown(panel.textHolder, false);
        backButton = panel.systemBackButton;
    } else {
        // Switching the box off and on activates it anew even when the previous line left it
        // visible.
        if (shown.dialogueAgain) {
            panel.textHolder->setActive(false);
            panel.textHolder->setActive(true);
        }
        setShown(panel.textHolder, true);
        setShown(panel.systemTextHolder, false);
        backButton = panel.regularBackButton;
        panel.setAnimatedText(*panel.lineText, text);
    }
    applyBackButtonRule();
    characterId = line.characterId;
    // Remembered for the next line, whose presentLine call compares against it.
    oldcharacterTitle = shown.title;
    panel.title->text = shown.title;
}

// Icons exist in two sets, one for narration and one for dialogue. Only the set selected by
// narrationIcons is updated, and the other keeps its state.
void StorySerializedManager::showLineMarks(const LinePresentation& shown) {
    StoryLineComponent& panel = *currentPanel;
    const bool narration = shown.narrationIcons;
    setShown(narration ? panel.whisperAIIcon : panel.whisperIcon, shown.icons.whisper);
    setShown(narration ? panel.chatAIIcon : panel.chatIcon, shown.icons.chat);
    setShown(narration ? panel.videoCallAIIcon : panel.videoCallIcon, shown.icons.video);
    setShown(narration ? panel.doorAIIcon : panel.doorIcon, shown.icons.door);
    setShown(panel.bubbleImage, shown.bubble);
}

// Decides how the player leaves the line. Choices and the two pickers take over directly, while
// the tap endings add one listener to the next button.
void StorySerializedManager::endLine(const StoryLineSerialized& line, LineEnding ending, bool returnToCharacterScreen) {
    switch (ending) {
        case LineEnding::Choices: currentPanel->initChoices(line, currentNodeName); break;
        case LineEnding::CharacterPicker: {
            setPlaying(*currentPanel, false);
            // The picker opens on the first listed player character, or on an empty pair when the
            // list is empty, because front() may not be called on an empty container.
            const auto& first = playerCharacterIdByGender.empty() ? std::pair<std::string, std::string>{}
                                                                  : playerCharacterIdByGender.front();
            characterCustomization->init(line, skeletonOfKind(first.second), first.first, returnToCharacterScreen);
            break;
        }
        case LineEnding::NamePicker:
            setPlaying(*currentPanel, false);
            nameCustomization->init(line, skeletonOf(playerCharacterId), playerCharacterId, false);
            break;
        case LineEnding::PickerTap:
            // The listener captures the line by value: the reference belongs to the routine, which
            // has ended by the time the player taps.
            currentPanel->nextLineButton->addListener([this, line] { pickerAction(line); });
            break;
        case LineEnding::ContinueTap:
            currentPanel->nextLineButton->addListener([this, line] { continueAction(line); });
            break;
    }
}

// A line without music of its own uses that of the start node's first line. If that is empty too,
// the ambiance is stopped and nothing new starts.
void StorySerializedManager::playLineMusic(const StoryLineSerialized& line) {
    std::string musicId = line.musicId;
    if (musicId.empty()) {
        const auto start = storyData.storyNodes.find("start");
        if (start != storyData.storyNodes.end() && !start->second.empty()) musicId = start->second.front().musicId;
    }
    SoundManager* sound = SoundManager::Instance;
    if (musicId.empty()) {
        if (sound != nullptr && sound->currentClip) sound->StopAmbiance();
        return;
    }
    // A missing preference counts as music on. When it is off, the method returns before changing
    // what is playing.
    if (game_.runtime().preferences().getInt(Utility::MUSIC_ON, 1) != 1) return;
    const auto clip = musicBackgroundsMap.find(musicId);
    // Consecutive lines with the same clip leave it running instead of restarting it at each line.
    if (clip == musicBackgroundsMap.end() || bgMusicPlaying == clip->second) return;
    if (sound != nullptr && sound->currentClip) sound->StopAmbiance();
    AudioDevice& audio = game_.runtime().audio();
    audio.setMusicVolume(kChapterMusicVolume);
    audio.playMusic(clip->second, 0);
    bgMusicPlaying = clip->second;
}

// An unknown id keeps the current picture. The size is worked out on the first picture shown and
// not again while backgroundResized stays true.
void StorySerializedManager::showBackground(const std::string& bgId) {
    const auto found = backgroundsMap.find(bgId);
    if (found == backgroundsMap.end()) return;
    bgImage->sprite = std::make_shared<const Sprite>(found->second.sprite);
    bgImage->spriteName = bgId;
    bgImage->node().setActive(true);
    if (!backgroundResized) {
        resizeBackground();
        backgroundResized = true;
    }
}

void StorySerializedManager::setPlaying(StoryLineComponent& panel, bool shown) { panel.node().setActive(shown); }

// Closes both pickers and brings back the next button before a line is staged. It uses
// currentPanel, which must already be set, since showStoryLine assigns center only after this
// call.
void StorySerializedManager::reset() {
    if (characterCustomization != nullptr) characterCustomization->node().setActive(false);
    if (nameCustomization != nullptr) nameCustomization->node().setActive(false);
    setShown(&currentPanel->nextLineButton->node(), true);
}

void StorySerializedManager::applyBackButtonRule() {
    if (backButton == nullptr) return;
    backButton->node().setActive(lastLineIsNameInput() || currentJumpIndexLimit < currentLineIndex);
}

void StorySerializedManager::setTapHints() {
    // The index is checked first because nextLine can move it one past the end. An index out of
    // range hides both hints, as a line with choices does.
    const bool noChoices = currentLineIndex < static_cast<int>(currentNode.size()) &&
                           currentNode[static_cast<std::size_t>(currentLineIndex)].choices.empty();
    setShown(currentPanel->tapToMoveText, noChoices);
    setShown(currentPanel->tapToMoveSystemText, noChoices);
}

// Handles the tap on an ordinary line. Without a next node id it moves to the next line, and
// nextLine does its own lock check. Otherwise the tap is locked here and the branch decides the
// node.
void StorySerializedManager::continueAction(const StoryLineSerialized& line) {
    if (!line.nextNodeId) {
        nextLine();
        return;
    }
    if (!clickPermitted) return;
    lockTaps();
    const Branch branch = chooseBranch(line, choicesRecord, chapterIndex);
    // A failed condition without a node to go to plays as a node the chapter lacks: "start", from step 0.
    const bool noTarget = branch.node.empty() && !conditionHolds(line.condition, choicesRecord, chapterIndex);
    if (noTarget) {
        restartProgress();
        showNode("start", 0, false, false);
    } else {
        // An empty branch whose condition holds also arrives at "start" through nextNode, but step
        // is counted up instead of reset. A negative jump index becomes 0.
        nextNode(branch.node, std::max(branch.jumpIndex, 0));
    }
    sendChoicesEvent(branch.node, false);
}

void StorySerializedManager::restartProgress() {
    step = 0;
    progressBar->fillAmount = 0;
}

void StorySerializedManager::pickerAction(const StoryLineSerialized& line) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE, false, 0, false);
    setPlaying(*currentPanel, false);
    // INPUT lines open the name picker and other picker lines the character picker. Both start
    // from the current player character.
    StoryCharacterCustomization& picker =
        isLineKind(line.type, StoryLineType::INPUT) ? *nameCustomization : *characterCustomization;
    picker.init(line, skeletonOf(playerCharacterId), playerCharacterId, false);
}

// Moves one line on. Past the end it asks nextNode for an empty title, which means "start": in a
// node of 5 lines, a tap on index 4 makes it 5 and leaves the node.
void StorySerializedManager::nextLine() {
    if (!clickPermitted) return;
    if (SoundManager::Instance != nullptr)
        SoundManager::Instance->PlaySfx(SFXList::NOTIFICATION_CONVERSATION, false, 0, false);
    lockTaps();
    ++currentLineIndex;
    if (currentLineIndex >= static_cast<int>(currentNode.size())) {
        nextNode("", 0);
        return;
    }
    playLine(currentNode[static_cast<std::size_t>(currentLineIndex)]);
}

void StorySerializedManager::previousLine() {
    // This test comes before the tap lock, so returning to the character picker is not held back
    // by it. backToCharacterSelection calls back here only when the same test is false, so the two
    // cannot loop.
    if (lastLineIsNameInput()) {
        backToCharacterSelection();
        return;
    }
    if (!clickPermitted || currentNode.empty()) return;
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::DELETE, false, 0, false);
    lockTaps();
    // Stops at 0, so on the first line this plays that line again. The limit from showNode is
    // enforced by hiding the button, not here.
    currentLineIndex = std::max(currentLineIndex - 1, 0);
    playLine(currentNode[static_cast<std::size_t>(currentLineIndex)]);
}

void StorySerializedManager::playLine(StoryLineSerialized line) {
    lineRoutine_ = scene().scheduler().start(showStoryLine(std::move(line), false, false), "story line");
}

// Taps on the story are dropped for a second after one is taken, so a double tap moves one line.
void StorySerializedManager::lockTaps() {
    // clickPermitted guards the handlers in this class, while tapHold_ holds input at the runtime
    // level. Both must be given back together when the timer fires.
    clickPermitted = false;
    tapHold_ = game_.runtime().inputHolds().hold();
    setShown(currentPanel->tapToMoveText, false);
    setShown(currentPanel->tapToMoveSystemText, false);
    // When the second is over, the hints are worked out from the line current at that moment,
    // which may already belong to another node.
    tapLock_ = scene().scheduler().after(kTapLockSeconds, [this] {
        clickPermitted = true;
        tapHold_.release();
        setTapHints();
    });
}

// Returns to the point saved by the last PLAYER_CHARACTER line, or to "start" when none was saved.
// step goes down by one to undo the increment made on entering this node.
void StorySerializedManager::backToCharacterSelection() {
    if (!lastLineIsNameInput()) {
        previousLine();
        return;
    }
    const StoryState* state = storyState();
    const std::string key = state ? state->storyId + "_" + std::to_string(state->chapterId) : storyKey();
    const ResumePoint point =
        parseResumePoint(game_.runtime().preferences().getString(Utility::CHARACTER_NODE_PREFIX + key, "start"));
    --step;
    progressBar->fillAmount = progressFill(step, storyData.longestPath);
    // The first true keeps currentJumpIndexLimit as it is. The second tells the character picker
    // that the player came back to it.
    showNode(point.node, point.lineIndex.value_or(0), true, true);
}

// Counts one step and updates the bar before showNode, because showNode may set both back to zero
// when the node is unknown.
void StorySerializedManager::nextNode(const std::string& nodeTitle, int jumpIndex) {
    ++step;
    progressBar->fillAmount = progressFill(step, storyData.longestPath);
    showNode(nodeTitle.empty() ? "start" : nodeTitle, jumpIndex, false, false);
}

std::string StorySerializedManager::replaceVariablesAndFormsInText(const std::string& text) {
    // The mark-up pass first, so that what players typed into variables stays as they typed it.
    return replaceStoryVariables(replaceBoldItalicText(text), playerVariables());
}

std::string StorySerializedManager::storyType() const {
    const StoryState* state = storyState();
    return state ? Utility::storyType(*state) : Utility::storyKind(currentStoryId());
}

// Reports a move without a choice: only the balance and the next block are set, and the other
// fields keep their defaults. The exit flag merely selects where next_block is written.
void StorySerializedManager::sendChoicesEvent(const std::string& nextBlock, bool exit) {
    logChoicesEvent({.balance = gems, .nextBlock = nextBlock, .nextBlockFirst = exit});
}

void StorySerializedManager::logChoicesEvent(const ChoiceEvent& event) {
    Json parameters = commonParameters();
    parameters["option"] = event.option;
    parameters["diamonds_spent"] = event.spent;
    parameters["diamonds_balance"] = event.balance;
    parameters["cash_balance"] = game_.currentPlayer.cash;
    parameters["cash_reward"] = event.earned.cash;
    parameters["diamonds_reward"] = event.earned.diamonds;
    // Tests whether the tutorial key exists, not what value it holds.
    parameters["is_first"] = game_.runtime().preferences().has(Utility::TUTORIAL_ON_GOING);
    parameters["level"] = game_.currentPlayer.level;
    // next_block is written exactly once, either here or after the three choice flags, depending
    // on nextBlockFirst.
    if (event.nextBlockFirst) parameters["next_block"] = event.nextBlock;
    parameters["is_premium_block"] = event.premium;
    parameters["is_outfit_choice"] = event.outfit;
    parameters["is_skill_choice"] = event.skill;
    if (!event.nextBlockFirst) parameters["next_block"] = event.nextBlock;
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "choices", parameters);
}

}  // namespace kav
