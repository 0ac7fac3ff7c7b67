/*
 * Plays a built-in story by moving a cursor, a node index and a line index, through storyData and
 * starting a showLine routine for the line it lands on. Taps move the cursor with nextLine and
 * previousLine, while choices and pickers record their result first and then jump through
 * showNode. showLine hides what was on screen, sets background and music, and draws text, choices
 * or a picker; the speaker's skeleton comes last. An index past the last node clears currentNode,
 * and the stepping calls then do nothing. awake must run before the first line, because it
 * measures the stage and parks the side panels.
 */
#include "story/StoryManager.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/utility/TextFormat.h"
#include "platform/log/Log.h"
#include "platform/media/SkeletonView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"
#include "story/StoryCharacterCustomization.h"
#include "story/StoryLineComponent.h"
#include "story/data/WholeNumbers.h"

namespace kav {
namespace {

// Each line routine waits this many seconds before it touches the screen, so the call that started
// it has moved on by then.
constexpr double kResetDelay = 0.01;
// The canvas height is divided by this: a canvas 1920 high gives 192 canvas units for one stage
// unit.
constexpr float kScreenUnits = 10.0f;
// The gap, in stage units, between the screen edge and the near edge of a parked side panel.
constexpr float kParkMargin = 1.5f;
// The speaker's feet stand this far below the top of the screen, in stage units.
constexpr float kFeetBelowTop = 8.85f;
// setupCharacter creates the view under this name and skeletonOn finds it by the same name, so
// both must use this constant.
constexpr const char* kSkeletonNode = "Skeleton";
constexpr float kMusicVolume = 1.0f;

// Parts may be null, and then nothing happens. This overload takes plain nodes; the template below
// takes components and switches the node they sit on.
void setShown(Node* node, bool shown) {
    if (node != nullptr) node->setActive(shown);
}

template <class T>
void setShown(T* component, bool shown) {
    if (component != nullptr) component->node().setActive(shown);
}

// The search resumes behind the inserted name, so a name that itself contains the placeholder
// cannot loop forever. With "Hi {playername}!" and "Ann" the match is at 3, the text becomes "Hi
// Ann!" and the search goes on from 6. An empty name just removes the placeholder.
std::string replacedName(std::string text, const std::string& name) {
    static constexpr std::string_view kPlaceholder = "{playername}";
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + name.size()))
        text.replace(at, kPlaceholder.size(), name);
    return text;
}

// Null means there is no holder, no child of that name or no view on it; setupCharacter takes this
// as the sign to build a new one.
SkeletonView* skeletonOn(const StoryLineComponent& panel) {
    const Node* view = panel.skeletonHolder != nullptr ? panel.skeletonHolder->child(kSkeletonNode) : nullptr;
    return view != nullptr ? view->get<SkeletonView>() : nullptr;
}

}  // namespace

// The parts are kept as plain pointers, so the screen must outlive this player. The three panels
// may not be null, since awake uses them unchecked, while progressBar may be.
StoryManager::StoryManager(StoryDataStorage story, BuiltInStoryParts parts)
    : storyData(std::move(story)),
      bgImage(parts.bgImage),
      right(parts.right),
      left(parts.left),
      center(parts.center),
      characterCustomization(parts.characterCustomization),
      nameCustomization(parts.nameCustomization),
      tapButton(parts.tapButton),
      backButton(parts.backButton),
      progressBar(parts.progressBar) {}

// Worked out on each call, so it follows the canvas when its height changes.
float StoryManager::unit() const { return node().canvasRect().height / kScreenUnits; }

void StoryManager::awake() {
    const Rect screen = node().canvasRect();
    aspRatio = screen.height > 0 ? screen.width / screen.height : 0;
    width = hight * aspRatio;
    // The right panel's text width stands for both sides; without a text holder the whole screen
    // width is used.
    const float panelWidth = right->textHolder != nullptr ? right->textHolder->canvasRect().width : screen.width;
    // Half the panel's width is added so that its near edge clears the screen, not just its
    // middle. On a 1080 by 1920 canvas with a 900 wide panel this is 2.8125 + 1.5 + 2.34375 =
    // 6.65625 units, or 1278 canvas units.
    xfrom = width + kParkMargin + panelWidth / 2 / unit();
    right->node().rect.position.x = xfrom * unit();
    left->node().rect.position.x = -xfrom * unit();
    center->node().rect.position.x = 0;
}

void StoryManager::start() { startStory(); }

void StoryManager::startStory() { showNode(0, 0); }

// Null before the story starts, past its end and in a node without lines. The pointer leads into
// storyData, so it holds only while the nodes are left unchanged.
const StoryLine* StoryManager::currentLine() const {
    if (currentNode == nullptr || currentLineIndex < 0 ||
        currentLineIndex >= static_cast<int>(currentNode->lines.size()))
        return nullptr;
    return &currentNode->lines[static_cast<std::size_t>(currentLineIndex)];
}

// A negative index ends the story here just like one past the last node; callers with a choice's
// node id turn negatives into the following node first, through nodeOrFollowing.
void StoryManager::showNode(int index, int jumpIndex) {
    currentNodeIndex = index;
    if (index < 0 || index >= static_cast<int>(storyData.StoryNodes.size())) {
        // Past the last node the story is over: the next button shows nothing more.
        currentNode = nullptr;
        return;
    }
    currentNode = &storyData.StoryNodes[static_cast<std::size_t>(index)];
    const int lines = static_cast<int>(currentNode->lines.size());
    // A node without lines starts no routine. The cursor still takes jumpIndex, and the next call
    // of nextLine finds it past the end and goes on to the following node.
    if (lines == 0) {
        currentLineIndex = jumpIndex;
        return;
    }
    if (jumpIndex < 0 || jumpIndex >= lines)
        Log::warning("built-in story: node " + std::to_string(index) + " has no line " + std::to_string(jumpIndex));
    currentLineIndex = std::clamp(jumpIndex, 0, lines - 1);
    lineRoutine_ = scene().scheduler().start(showLine(currentNodeIndex, currentLineIndex), "built-in line");
}

void StoryManager::nextLine() {
    if (currentNode == nullptr) return;
    ++currentLineIndex;
    if (currentLineIndex >= static_cast<int>(currentNode->lines.size())) {
        showNode(currentNodeIndex + 1, 0);
        return;
    }
    lineRoutine_ = scene().scheduler().start(showLine(currentNodeIndex, currentLineIndex), "built-in line");
}

void StoryManager::previousLine() {
    if (currentNode == nullptr || currentNode->lines.empty()) return;
    currentLineIndex = std::clamp(currentLineIndex - 1, 0, static_cast<int>(currentNode->lines.size()) - 1);
    lineRoutine_ = scene().scheduler().start(showLine(currentNodeIndex, currentLineIndex), "built-in line");
}

// The indices are passed by value, so the routine draws the line it was started for even if the
// cursor moves during its wait. Callers must pass indices that exist, because they are used
// unchecked below. After the wait nothing suspends, so a line is set up in one go.
Routine StoryManager::showLine(int nodeIndex, int lineIndex) {
    co_await Wait::seconds(kResetDelay);
    const StoryLine& line =
        storyData.StoryNodes[static_cast<std::size_t>(nodeIndex)].lines[static_cast<std::size_t>(lineIndex)];
    setShown(characterCustomization, false);
    setShown(nameCustomization, false);
    // currentPanel is null only until the first line has been drawn, when there is no panel to
    // hide.
    if (currentPanel != nullptr) {
        setShown(currentPanel->nextLineButton, true);
        hidePrevious();
    }
    // A negative bgId keeps the background of the line before.
    if (line.bgId >= 0) showBackground(line.bgId);
    playLineMusic(line);
    currentPanel = center;
    switch (line.type) {
        case StoryLineType::REGULAR:
        case StoryLineType::THOUGHT:
            showLineText(line, false);
            // A line without a speaker ends here with the holder hidden. The skeleton stays built,
            // so the same speaker can return on a later line without being made again.
            if (line.characterId < 0) {
                setShown(center->characterHolder, false);
                co_return;
            }
            break;
        case StoryLineType::FACE:
        case StoryLineType::OUTFIT:
        case StoryLineType::INPUT: {
            StoryCharacterCustomization* picker =
                line.type == StoryLineType::INPUT ? nameCustomization : characterCustomization;
            // A picker needs a character to show and at least one option to tap. The routine must
            // return right after nextLine, which has already started the one for another line.
            if (storyData.characterList.empty() || !line.choices || line.choices->empty()) {
                Log::warning("built-in story: a picker line without a character or options is skipped");
                nextLine();
                co_return;
            }
            hideCenter();
            setShown(picker, true);
            // The picker works on character 0, the same one that setupCharacter dresses with the
            // player's choices.
            picker->init(line, storyData.characterList.front());
            co_return;
        }
        case StoryLineType::DECISIVE: showLineText(line, true); break;
        default:
            // A kind this player does not show would leave nothing to tap: it goes on to the next line.
            Log::warning("built-in story: a line of kind " + std::string(storyLineTypeName(line.type)) +
                         " is skipped");
            nextLine();
            co_return;
    }
    // Reached by lines with choices and by spoken or thought lines that have a speaker.
    setupCharacter(*currentPanel, line.characterId, line.expression);
}

void StoryManager::showLineText(const StoryLine& line, bool withChoices) {
    showCenter();
    setShown(center->textHolder, true);
    setShown(center->systemTextHolder, false);
    const std::string shownName = playerName.empty() ? "You" : playerName;
    // A plain line of character 0 carries the player's name: "Ann" gives "ANN" and no name gives
    // "YOU". Lines with choices and those of other characters keep the name written in the story.
    std::string title = Utility::toUpperAscii(
        withChoices || line.characterId != 0 ? line.characterName : shownName);
    if (!withChoices && title == "SYSTEM") title = "...";
    showText(*center, title, replacedName(line.text, playerName));
    // One panel serves both kinds of line, so a plain line must hide the slots that an earlier
    // choice may have left.
    if (withChoices)
        center->initChoices(line, *this);
    else
        center->hideChoices();
}

void StoryManager::showText(StoryLineComponent& panel, const std::string& title, const std::string& text) {
    panel.title->text = title;
    panel.setAnimatedText(*panel.lineText, text);
}

void StoryManager::showBackground(int bgId) {
    // Only the upper end is tested, as showLine has already held back negative ids.
    if (bgId >= static_cast<int>(storyData.bgSprites.size())) {
        Log::warning("built-in story: there is no background " + std::to_string(bgId));
        return;
    }
    bgImage->sprite = std::make_shared<const Sprite>(storyData.bgSprites[static_cast<std::size_t>(bgId)]);
    setShown(bgImage, true);
}

void StoryManager::playLineMusic(const StoryLine& line) {
    const int id = line.musicId;
    // A negative id leaves the music as it is.
    if (id < 0) return;
    if (id >= static_cast<int>(storyData.bgMusicList.size())) {
        Log::warning("built-in story: there is no music " + std::to_string(id));
        return;
    }
    const AudioClip clip = storyData.bgMusicList[static_cast<std::size_t>(id)];
    // Music ids count from 1 for switching: 0 only starts the music when none plays.
    const bool switching = !bgMusicPlaying || (id > 0 && *bgMusicPlaying != clip);
    // With clip 2 playing, a line naming 2 lets it run on, 3 switches, and 0 changes nothing even
    // if its clip differs.
    if (!switching || SoundManager::Instance == nullptr) return;
    SoundManager::Instance->PlayExternMusic(clip, kMusicVolume);
    // Noted only after the clip was handed over; if there was no sound manager, a later line tries
    // again.
    bgMusicPlaying = clip;
}

// A negative id means no speaker and hides the holder quietly, while an id past the list also logs
// a warning.
void StoryManager::setupCharacter(StoryLineComponent& panel, int characterId, const std::string& expression) {
    if (characterId < 0 || characterId >= static_cast<int>(storyData.characterList.size())) {
        if (characterId >= 0) Log::warning("built-in story: there is no character " + std::to_string(characterId));
        setShown(panel.characterHolder, false);
        return;
    }
    const StoryCharacter& character = storyData.characterList[static_cast<std::size_t>(characterId)];
    if (!character.data || !character.atlas) {
        setShown(panel.characterHolder, false);
        return;
    }
    setShown(panel.characterHolder, true);
    setShown(panel.skeletonHolder, true);
    // A speaker who stays keeps the view and its running animation; only a change of character or
    // a missing view leads to a rebuild.
    if (characterId != currentChacacterId || skeletonOn(panel) == nullptr) {
        panel.skeletonHolder->destroyChildren();
        currentChacacterId = characterId;
        // One value serves as position and height: at 192 canvas units per stage unit it is 8.85 *
        // 192 = 1699.2.
        const float feet = kFeetBelowTop * unit();
        panel.skeletonHolder->rect.position.y = feet;
        // Measured on the screen: the panel may be scaled down while it comes in.
        panel.skeletonHolder->rect.sizeDelta = {node().canvasRect().width, feet};
        Node& view = panel.skeletonHolder->addChild(kSkeletonNode);
        view.rect = RectLayout::fill();
        auto& skeleton = view.add<SkeletonView>(character.data, character.atlas);
        skeleton.mask = true;
        // The first skin in the character's list is only a starting look; for character 0 the
        // picked face and outfit replace it.
        if (!character.data->skins.empty()) (void)skeleton.setSkins({character.data->skins.begin()->first});
        // Forgetting the last expression lets a new speaker get its animations even when it names
        // the same expression as the speaker before.
        currentExpression.clear();
    }
    // Runs on every line of character 0, not only after a rebuild, so that a face or outfit picked
    // since the last line shows up.
    if (characterId == 0) {
        dressRoutine_ = scene().scheduler().start(dressPlayerCharacter(&panel), "built-in player look");
    }
    // Setting the same expression again would restart its loop on each line.
    if (expression == currentExpression) return;
    currentExpression = expression;
    // The view is there by now: it was either found above or just built.
    SkeletonView& skeleton = *skeletonOn(panel);
    // Track 0 loops the idle pose and track 1 the expression, so an empty expression only has to
    // clear track 1.
    if (auto idle = skeleton.setAnimation(0, "Idle", true); !idle) Log::warning("built-in story: " + idle.error());
    if (expression.empty()) {
        skeleton.clearTrack(1);
    } else if (auto played = skeleton.setAnimation(1, expression, true); !played) {
        Log::warning("built-in story: " + played.error());
    }
}

// The ids saved by the pickers are used directly as skin names, face before outfit. With neither
// picked the look stays as it is. The panel must live as long as this routine, which holds a bare
// pointer to it.
Routine StoryManager::dressPlayerCharacter(StoryLineComponent* panel) {
    while (skeletonOn(*panel) == nullptr) co_await Wait::nextFrame();
    std::vector<std::string> skins;
    for (const char* key : {"FACE", "OUTFIT"})
        if (const auto found = playerCharacterChoices.find(key); found != playerCharacterChoices.end())
            skins.push_back(found->second);
    if (skins.empty()) co_return;
    if (auto dressed = skeletonOn(*panel)->setSkins(skins); !dressed) Log::warning("built-in story: " + dressed.error());
}

// Choices without an id leave no trace, and taking the same one twice keeps a single entry.
void StoryManager::record(const StoryChoice& choice) {
    if (!choice.id.empty()) choicesRecord[Utility::toLowerAscii(choice.id)] = choice.id;
}

void StoryManager::addToScore(const StoryChoice& choice) {
    score += lenientInt(choice.value);
    // The bar is full at 100 points: 45 gives 0.45, 130 gives 1 and -20 gives 0. Only the bar is
    // limited, not the score.
    if (progressBar != nullptr) progressBar->fillAmount = std::clamp(static_cast<float>(score) / 100.0f, 0.0f, 1.0f);
}

// In node 4 an index of -1 gives 5, while 0 really means the first node.
int StoryManager::nodeOrFollowing(int nodeIndex) const { return nodeIndex < 0 ? currentNodeIndex + 1 : nodeIndex; }

// A tap that no longer fits the line on screen, or an index outside its choices, is ignored.
void StoryManager::makeChoice(int index) {
    const StoryLine* line = currentLine();
    if (line == nullptr || !line->choices || index < 0 || index >= static_cast<int>(line->choices->size())) return;
    const StoryChoice choice = (*line->choices)[static_cast<std::size_t>(index)];
    // Recording comes before the condition is tested, so a condition that names the choice's own
    // id holds.
    record(choice);
    addToScore(choice);
    // The record holds lower-cased ids, so a condition names an id in any letter case.
    const bool holds = choice.condition.empty() || choicesRecord.contains(Utility::toLowerAscii(choice.condition));
    center->hideChoices();
    // A failed condition changes only the node; the line to jump to is the same in both cases.
    showNode(nodeOrFollowing(holds ? choice.nextNodeId : choice.conditionFailNodeId), choice.jumpIndex);
}

// Unlike makeChoice this tests no condition. The id is stored under the key before moving on, so
// the next line the player speaks is already dressed in it.
void StoryManager::validateCharactereChoice(int index, const std::string& key) {
    const StoryLine* line = currentLine();
    if (line == nullptr || !line->choices || index < 0 || index >= static_cast<int>(line->choices->size())) return;
    const StoryChoice choice = (*line->choices)[static_cast<std::size_t>(index)];
    playerCharacterChoices[key] = choice.id;
    addToScore(choice);
    record(choice);
    nextNode(choice.nextNodeId, choice.jumpIndex);
}

// The name is set before the next line starts, because that line may show it in title or text.
void StoryManager::validateName(const std::string& name, int nextNodeId) {
    playerName = name;
    nextNode(nextNodeId, 0);
}

void StoryManager::nextNode(int nodeIndex, int jumpIndex) { showNode(nodeOrFollowing(nodeIndex), jumpIndex); }

void StoryManager::setChildrenAlpha(Node& t, float alpha) { t.alpha = alpha; }

void StoryManager::moveSide(StoryLineComponent& panel, float toUnits, float fromAlpha, float toAlpha, bool hideAtEnd) {
    Node& moved = panel.node();
    // The slide starts where the panel is now, so turning round midway does not make it jump in
    // position. From 1278 to 124.8 the panel is at 701.4 when t is 0.5.
    const float fromX = moved.rect.position.x;
    const float toX = toUnits * unit();
    // Each side has its own tween, so one panel can slide out while the other slides in.
    Tween& tween = &panel == right ? rightMove_ : leftMove_;
    tween = startTween(scene().scheduler(),
                       {.from = 0,
                        .to = 1,
                        .duration = time,
                        .ease = easeType,
                        .onStep =
                            [&moved, fromX, toX, fromAlpha, toAlpha](float t) {
                                moved.rect.position.x = fromX + (toX - fromX) * t;
                                setChildrenAlpha(moved, fromAlpha + (toAlpha - fromAlpha) * t);
                            },
                        .onComplete = [&moved, hideAtEnd] { if (hideAtEnd) moved.setActive(false); },
                        .target = TweenTarget{&moved, "slide"}});
}

void StoryManager::showRight() {
    right->node().setActive(true);
    moveSide(*right, xTo, 0, 1, false);
}

void StoryManager::hideRight() { moveSide(*right, xfrom, 1, 0, false); }

void StoryManager::showLeft() {
    // Must come before the slide, since hideLeft switches the node off when it ends.
    left->node().setActive(true);
    moveSide(*left, -xTo, 0, 1, false);
}

void StoryManager::hideLeft() { moveSide(*left, -xfrom, 1, 0, true); }

void StoryManager::showCenter() {
    Node& panel = center->node();
    panel.setActive(true);
    // Starting from the present scale lets the panel grow again from, say, 0.4 when a hide was
    // under way, instead of jumping to 0.
    const float from = panel.rect.scale.x;
    centerScale_ = startTween(scene().scheduler(), {.from = from,
                                                    .to = 1,
                                                    .duration = time,
                                                    .ease = easeType,
                                                    .onStep = [&panel](float s) { panel.rect.scale = {s, s}; },
                                                    .target = TweenTarget{&panel, "scale"}});
}

// The node is switched off only once the scale has reached 0, so the shrinking stays visible;
// showCenter switches it on again.
void StoryManager::hideCenter() {
    Node& panel = center->node();
    const float from = panel.rect.scale.x;
    centerScale_ = startTween(scene().scheduler(), {.from = from,
                                                    .to = 0,
                                                    .duration = time,
                                                    .ease = easeType,
                                                    .onStep = [&panel](float s) { panel.rect.scale = {s, s}; },
                                                    .onComplete = [&panel] { panel.setActive(false); },
                                                    .target = TweenTarget{&panel, "scale"}});
}

void StoryManager::hidePrevious() {
    if (currentPanel == center)
        hideCenter();
    else if (currentPanel == right)
        hideRight();
    else if (currentPanel == left)
        hideLeft();
}

}  // namespace kav
