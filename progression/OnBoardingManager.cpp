/*
 * Runs the guide's speech bubble through a list of lines, one tap at a time. showTutoState is the
 * centre: it looks at the line under currentStep and shows plain text, offers choices, or steps
 * aside so the player can use the panel beneath. nextLine and showLines only move the step or swap
 * the list and then call it. Running past the last line fires the finish callback, while a tapped
 * choice or a skip hides the overlay without running it.
 */
#include "progression/OnBoardingManager.h"

#include <cstddef>
#include <string_view>
#include <utility>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/LoadingScreen.h"
#include "core/SortingOrders.h"
#include "core/SoundManager.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/data/Preferences.h"
#include "platform/services/Analytics.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

// A line beginning with this word is an instruction to the guide and is not shown as text.
constexpr std::string_view kArrows = "Arrows";
constexpr std::string_view kChoiceMark = "[ch:";
constexpr std::uint8_t kDimmed = 128;
constexpr std::uint8_t kClear = 1;
// The two special step numbers stay apart from the ones showChoices logs, which are above 0.
constexpr int kChoiceStep = -2;
constexpr int kSkipStep = 0;
constexpr std::size_t kChoiceSlots = 3;
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kBox = Color::rgb(0x1B2A49);
constexpr Color kGuide = Color::rgb(0xE2A93B);
constexpr Color kChoice = Color::rgb(0x3563E9);
constexpr Color kHint = Color::rgb(0x9FB0D0);

// What the guide says on a new player's first run, before the first chapter.
const std::vector<std::string> kFirstRunLines = {
    "Hi, I'm Ivy! Welcome to Lantern Row, where every door opens onto a story.",
    "Live the stories, make the choices, and grow a fortune of your own on the side.",
    "Shall we open the first door?[ch:Let's go!][ch:I'm ready!]"};

// The text before the first "[ch:", then each choice's label: its segment without the closing bracket.
std::vector<std::string> splitChoiceLine(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = line.find(kChoiceMark); at != std::string::npos; at = line.find(kChoiceMark, from)) {
        parts.push_back(line.substr(from, at - from));
        from = at + kChoiceMark.size();
    }
    parts.push_back(line.substr(from));
    // Part 0 is the spoken text and has no bracket to lose. The last character goes whatever it
    // is, so the closing bracket must end the segment. Empty parts are skipped because pop_back on
    // an empty string is undefined.
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (!parts[i].empty()) parts[i].pop_back();
    return parts;
}

Node& addFill(Node& parent, const char* name) {
    Node& node = parent.addChild(name);
    node.rect = RectLayout::fill();
    return node;
}

void buildBubble(Node& overlay, OnBoardingManager& manager) {
    Node& bubble = overlay.addChild("Bubble");
    bubble.rect = RectLayout::at({0.5f, 1}, {1320, 460}, {0, -230}, {0.5f, 1});
    bubble.add<Image>(kBox);
    Node& man = bubble.addChild("Man");
    man.rect = RectLayout::at({0, 0.5f}, {220, 220}, {30, 0}, {0, 0.5f});
    man.add<Image>(kGuide);
    addFill(man, "Face").add<Text>("\u201C", 200, kBox).bold = true;
    Node& line = bubble.addChild("Line");
    // The text begins at 290, 40 to the right of the portrait, which ends at 250.
    line.rect = RectLayout::fill(290, 40, 40, 100);
    manager.text = &line.add<Text>("", 46, kInk);
    manager.text->horizontal = TextAlign::Start;
    Node& hint = bubble.addChild("Hint");
    hint.rect = RectLayout::fill(290, 380, 40, 24);
    hint.add<Text>("TAP TO CONTINUE", 34, kHint).horizontal = TextAlign::End;
    manager.container = &bubble;
    manager.tapToMoveNextText = &hint;
}

// The choice slots stand above the text box, one under the other.
void buildChoices(Node& overlay, OnBoardingManager& manager) {
    Node& holder = overlay.addChild("Choices");
    // The bottom edge is 730 above the screen's, 40 clear of the bubble, whose top is at 230 + 460
    // = 690.
    holder.rect = RectLayout::at({0.5f, 1}, {1000, 3 * 170.0f}, {0, -730}, {0.5f, 1});
    for (std::size_t k = 0; k < kChoiceSlots; ++k) {
        Node& slot = holder.addChild("Choice" + std::to_string(k));
        slot.rect = RectLayout::at({0.5f, 0}, {1000, 150}, {0, 170.0f * static_cast<float>(k)}, {0.5f, 0});
        slot.add<Image>(kChoice);
        OnBoardingChoice choice;
        choice.button = &slot.add<Button>();
        // The label must be a direct child of the slot: showChoices reaches the slot to show it
        // through the label's parent.
        choice.lineText = &addFill(slot, "Label").add<Text>("", 48, Color::rgb(0xFFFFFF));
        choice.lineText->bold = true;
        slot.setActive(false);
        manager.choices.push_back(choice);
    }
    holder.setActive(false);
    manager.choiceHolder = &holder;
}

}  // namespace

OnBoardingManager::OnBoardingManager(GameManager& game, std::vector<std::string> authoredLines)
    : SingleInstance(this, "onboarding overlays"), textList(std::move(authoredLines)), game_(game) {}

// The callback is stored before the first line is shown, because an empty list finishes at once
// and runs it. A callback still waiting from earlier lines is replaced without being run.
void OnBoardingManager::showLines(std::vector<std::string> lines, std::function<void()> callback) {
    onFinishCallback = std::move(callback);
    textList = std::move(lines);
    currentStep = 0;
    showTutoState();
}

// Tapping past the end does no harm: the step keeps growing, but the callback has already been
// spent.
void OnBoardingManager::nextLine() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
    ++currentStep;
    showTutoState();
}

void OnBoardingManager::showTutoState() {
    if (currentStep >= static_cast<int>(textList.size())) {
        // Spent before it runs: the callback may hand over new lines.
        if (onFinishCallback) std::exchange(onFinishCallback, {})();
        return;
    }
    const std::string& line = textList[static_cast<std::size_t>(currentStep)];
    if (line.starts_with(kArrows)) {
        // The player acts on the panel beneath; a caller moves the guide on.
        moveNext->setActive(false);
        activateContainer(false);
        return;
    }
    // Turns back on what an earlier arrows or choice line switched off.
    moveNext->setActive(true);
    tapToMoveNextText->setActive(true);
    activateContainer(true);
    if (line.find(kChoiceMark) == std::string::npos) {
        text->text = line;
        return;
    }
    showChoices(line);
}

void OnBoardingManager::showChoices(const std::string& line) {
    tapToMoveNextText->setActive(false);
    // With the tap area off, a tap beside the choices cannot move past the question.
    moveNext->setActive(false);
    const std::vector<std::string> parts = splitChoiceLine(line);
    text->text = parts.front();
    choiceHolder->setActive(true);
    // Step 0 is not logged here, since that number already stands for a skip. In the first run the
    // question is the third line and logs 2.
    if (currentStep > 0) logTutorialStep(currentStep);
    // Labels beyond the available slots are dropped, so a line can offer at most three choices.
    for (std::size_t k = 0; k + 1 < parts.size() && k < choices.size(); ++k) {
        choices[k].lineText->text = parts[k + 1];
        choices[k].lineText->node().parent()->setActive(true);
        // Slots are reused, and a listener left from an earlier question would make one tap run
        // choiceTapped again.
        choices[k].button->removeAllListeners();
        choices[k].button->addListener([this] { choiceTapped(); });
    }
}

void OnBoardingManager::activateContainer(bool active) {
    container->setActive(active);
    backgroundImage->color.a = active ? kDimmed : kClear;
    // Nearly clear, the backdrop lets the player reach the panel beneath.
    backgroundImage->raycastTarget = active;
}

// Every choice leads here, so the label picked makes no difference. The overlay is hidden and the
// loading screen is put up in its place.
void OnBoardingManager::choiceTapped() {
    game_.onBoardingFinsihed = true;
    choiceHolder->setActive(false);
    node().setActive(false);
    game_.displayLoadingScreen(Overlay::SHOW, Overlay::OPAQUE);
    logTutorialStep(kChoiceStep);
}

void OnBoardingManager::skipTutorial() {
    if (arrow != nullptr) {
        arrow->destroy();
        // Cleared so that another skip does not destroy the same node again.
        arrow = nullptr;
    }
    // Dropped without being run: a skip must not trigger what was meant to follow the last line.
    onFinishCallback = {};
    skipPanel->setActive(false);
    node().setActive(false);
    logTutorialStep(kSkipStep);
    game_.endGuidance();
    // Skipping ends the tutorial: later starts go to the library, and the help bubbles may show.
    Preferences& preferences = game_.runtime().preferences();
    preferences.deleteKey(Utility::TUTORIAL_ON_GOING);
    preferences.deleteKey(Utility::ON_BOARDING_STEP);
    game_.unlockStarterpack();
}

void OnBoardingManager::logTutorialStep(int step) {
    EventManager::logTutorialEvent(game_.runtime(), step);
}

Node& buildOnBoardingOverlay(Node& parent, GameManager& game) {
    Node& overlay = addFill(parent, "OnBoarding");
    overlay.sortingOrder = SortingOrders::narrator;
    // Added before its parts, because the helpers below store their nodes in it. The first-run
    // lines are passed to it as its starting list.
    auto& manager = overlay.add<OnBoardingManager>(game, kFirstRunLines);
    manager.backgroundImage = &addFill(overlay, "Backdrop").add<Image>(Color::rgb(0x000000, kDimmed));
    buildBubble(overlay, manager);
    Node& tapArea = addFill(overlay, "TapArea");
    tapArea.add<Button>([&manager] { manager.nextLine(); });
    manager.moveNext = &tapArea;
    buildChoices(overlay, manager);
    Node& skip = overlay.addChild("Skip");
    skip.rect = RectLayout::at({1, 0}, {260, 110}, {-40, 40}, {1, 0});
    skip.add<Image>(Color::rgb(0x000000, 110));
    skip.add<Button>([&manager] { manager.skipTutorial(); });
    addFill(skip, "Label").add<Text>("SKIP", 44, kInk).bold = true;
    // Stays hidden until something shows it through skipPanel.
    skip.setActive(false);
    manager.skipPanel = &skip;
    // The first run shows the guide without handing it lines: it opens on the first authored one.
    manager.showTutoState();
    // Hidden only after showTutoState has run, which needs the backdrop, bubble, text and tap area
    // to be in place.
    overlay.setActive(false);
    return overlay;
}

}  // namespace kav
