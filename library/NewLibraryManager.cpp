#include "library/NewLibraryManager.h"

#include <string>

#include "core/GameManager.h"
#include "core/utility/TextFormat.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr float kRowHeight = 170.0f;
constexpr float kRowGap = 24.0f;
constexpr float kListTop = 200.0f;

std::string chapterLine(const StoryState& story) {
    return "Chapter " + std::to_string(story.chapterId) + " of " + std::to_string(story.chapterCount);
}

void addStoryRow(Node& list, const StoryState& story, int index, bool opensPopup) {
    Node& row = list.addChild(story.storyId);
    row.rect =
        RectLayout::spanX(0.04f, 0.96f, 0, kRowHeight, kListTop + static_cast<float>(index) * (kRowHeight + kRowGap));
    row.add<Image>(Color::rgb(0x2C3E66));
    if (opensPopup)
        row.add<Button>([id = story.storyId] {
            if (NewLibraryManager::Instance != nullptr) NewLibraryManager::Instance->openStoryInfo(id);
        });
    Node& title = row.addChild("Title");
    title.rect = RectLayout::fill(40, 20, 40, 80);
    auto& titleText = title.add<Text>(story.storyTitle, 52, Color::rgb(0xF4F1EA));
    titleText.horizontal = TextAlign::Start;
    titleText.bold = true;
    Node& chapter = row.addChild("Chapter");
    chapter.rect = RectLayout::fill(40, 95, 40, 20);
    auto& chapterText = chapter.add<Text>(chapterLine(story), 40, Color::rgb(0xB8C4DA));
    chapterText.horizontal = TextAlign::Start;
}

}  // namespace

NewLibraryManager* NewLibraryManager::Instance = nullptr;

NewLibraryManager::~NewLibraryManager() {
    if (Instance == this) Instance = nullptr;
}

void NewLibraryManager::awake() {
    Instance = this;
    chestRewardButton = node().child("ChestButton");
    storyPopup = node().child("StoryPopup");
    Node& card = *storyPopup->child("Card");
    description = card.child("Description")->get<Text>();
    progressText = card.child("Episode")->get<Text>();
    bar = card.find("Bar/Fill")->get<Image>();
    chapterImage = card.child("Cover")->get<Image>();
    coverPHIcon = card.find("Cover/Placeholder");
    startButtonText = card.find("Play/Label")->get<Text>();
    ticketIcon = card.find("Play/Ticket");
    genderIconImage = card.child("Gender")->get<Image>();
}

void NewLibraryManager::start() {
    chestRewardButton->setActive(GameManager::Instance->isFlagOn("chestReady"));
    takeChapterReward();
    listStories();
    IsLoaded = true;
}

void NewLibraryManager::takeChapterReward() {
    GameManager& game = *GameManager::Instance;
    game.currentStoryChapterInfoProgress = {};
    StoryReward& reward = game.currentStoryReward;
    if (!reward.storiesState || reward.storiesState->empty()) return;
    PlayerBean& player = game.currentPlayer;
    const std::string storyId = player.currentStoryId.value_or("");
    if (const auto state = reward.storiesState->find(storyId); state != reward.storiesState->end()) {
        if (!player.storiesState) player.storiesState.emplace();
        (*player.storiesState)[storyId] = state->second;
    }
    Preferences& preferences = game.runtime().preferences();
    preferences.deleteKey("counter" + Utility::toLowerAscii(storyId));
    game.deleteFlag("tutorial_finished");
    if (preferences.has("TutorialOngoing")) {
        preferences.deleteKey("TutorialOngoing");
        game.addOrUpdateFlag("tutorial_finished", true);
    }
    // The backend has paid the chapter's reward already; the record shows it now rather than at the next login.
    if (reward.cash > 0) game.consumeResources(ResourceType::CASH, reward.cash);
    if (reward.gems > 0) game.consumeResources(ResourceType::GEMS, reward.gems);
    if (reward.tickets > 0) game.consumeResources(ResourceType::TICKETS, reward.tickets);
    const bool chest = player.getStoryRewardsByChest;
    reward = {};
    // The story chest is not in this build: the next chapter is offered at once, as the chest's exit would.
    if (chest) {
        openStoryInfoAfterLevlup(storyId, true);
    } else if (game.isFlagOn("nextChapterPopup")) {
        game.deleteFlag("nextChapterPopup");
        openStoryInfoAfterLevlup(storyId, true);
    }
}

void NewLibraryManager::listStories() {
    Node& list = *node().child("Stories");
    GameManager& game = *GameManager::Instance;
    game.classifyAllStories();
    int index = 0;
    for (const auto* stories : {&game.continuePlayingStories, &game.newStories})
        for (const StoryState& story : *stories) addStoryRow(list, story, index++, true);
    for (const auto* stories : {&game.completedPlayingStories, &game.waitForContentStories})
        for (const StoryState& story : *stories) addStoryRow(list, story, index++, false);
}

Node& buildLibraryPanel(Node& parent) {
    Node& panel = parent.addChild("LibraryPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(Color::rgb(0x14203A));
    Node& heading = panel.addChild("Heading");
    heading.rect = RectLayout::spanX(0.04f, 0.7f, 0, 140, 40);
    auto& headingText = heading.add<Text>("Library", 72, Color::rgb(0xF4F1EA));
    headingText.bold = true;
    headingText.horizontal = TextAlign::Start;
    Node& stories = panel.addChild("Stories");
    stories.rect = RectLayout::fill();
    Node& chest = panel.addChild("ChestButton");
    chest.rect = RectLayout::at({1, 0}, {260, 120}, {-60, 50}, {1, 0});
    chest.add<Image>(Color::rgb(0xE2A93B));
    chest.addChild("Label").add<Text>("Free chest", 40, Color::rgb(0x1B2A49)).bold = true;
    chest.child("Label")->rect = RectLayout::fill();
    chest.setActive(false);
    buildStoryPopup(panel);
    panel.add<NewLibraryManager>();
    return panel;
}

}  // namespace kav
