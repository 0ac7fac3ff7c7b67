/*
 * Builds the library panel, fills it, and brings in what other screens left for it.
 * buildLibraryPanel makes the nodes and then adds the manager; awake finds those nodes by name,
 * and start runs setup at once or after the story downloads. setup takes the finished chapter's
 * reward, fills the story lists, then follows a pending request to open a story. One-time requests
 * arrive as flags in the game manager and are deleted when served; a chapter's result arrives as
 * currentStoryReward and is emptied after use. A separate routine refreshes the free chest corner
 * every second.
 */
#include "library/NewLibraryManager.h"

#include <string>

#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "core/utility/TextFormat.h"
#include "library/ChapterRewardMessage.h"
#include "library/StoryLists.h"
#include "online/NotificationManager.h"
#include "online/PlayFabManager.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "progression/ChestPicture.h"
#include "progression/FreeChestManager.h"
#include "progression/LoyaltyRewardManager.h"

namespace kav {
namespace {

constexpr float kInvestArrowHeight = 207.0f;
constexpr Color kInk = Color::rgb(0xF4F1EA);

// The corner of the library that leads to the free chest: the chest, its time left, and "Open!" once it is ready.
void buildFreeChestCorner(Node& panel, GameManager& game) {
    Node& corner = panel.addChild("FreeChest");
    corner.rect = RectLayout::at({1, 1}, {280, 280}, {-30, -30}, {1, 1});
    corner.add<Image>(Color::rgb(0x1F2E52, 230));
    buildChestPicture(corner, RectLayout::at({0.5f, 0}, {220, 190}, {0, 10}, {0.5f, 0}));
    Text& time = addText(corner, "Time", RectLayout::spanX(0, 1, 1, 60, -14), 40, Color::rgb(0xF2C14E));
    time.bold = true;
    Node& ready = corner.addChild("ChestButton");
    ready.rect = RectLayout::spanX(0.1f, 0.9f, 1, 64, -14);
    // This part only shows the state: its picture takes no touches, and the tap handler sits on
    // the whole corner.
    ready.add<Image>(Color::rgb(0x3FB36B)).raycastTarget = false;
    addText(ready, "Label", RectLayout::fill(), 40, kInk).text = "Open!";
    ready.child("Label")->get<Text>()->bold = true;
    ready.setActive(false);
    // The tap handler holds a reference to this panel, which must therefore live as long as the
    // corner.
    Node& chestPanel = buildFreeChestPanel(panel, game);
    corner.add<Button>([&chestPanel] {
        chestPanel.setActive(true);
        chestPanel.get<FreeChestManager>()->displayRewardInfo();
    });
}

// The way to the day's free diamonds, at the heading's right.
void buildDailyGiftButton(Node& panel) {
    // The tap is wired in buildLibraryPanel, once the manager that handles it exists.
    Node& gift = panel.addChild("DailyGift");
    gift.rect = RectLayout::at({0.96f, 0}, {320, 100}, {0, 60}, {1, 0});
    gift.add<Image>(Color::rgb(0xF2C14E));
    Text& label = addText(gift, "Label", RectLayout::fill(), 42, Color::rgb(0x14203A));
    label.text = "Daily Gift";
    label.bold = true;
}

}  // namespace

void NewLibraryManager::awake() {
    // These paths repeat the names given by the builders, so a node renamed there must be renamed
    // here too.
    chestRewardButton = node().find("FreeChest/ChestButton");
    chestTimeText = node().find("FreeChest/Time")->get<Text>();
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
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayMusic(MusicList::MENU);
    showLoyaltyCalendar();
    startRoutine(showFreeChest(), "free chest corner");
    // Stories that have just come are still fetching their covers: the library shows once they are in.
    if (game_.libraryDownloading())
        startRoutine(setupOnceDownloaded(), "library opening");
    else
        setup();
    game_.showInfoBubble("Step into the shoes of inspiring characters, overcome challenges, and earn in-game cash to "
                         "level up!\nLearn valuable life lessons that can translate to business success!",
                         "library", 745, 370);
    // This is the same step at which FeaturedCoverScrollSnap puts its arrow on the first cover; a
    // missing step reads as -1 and asks for nothing.
    const Preferences& preferences = game_.runtime().preferences();
    if (preferences.has(Utility::TUTORIAL_ON_GOING) && preferences.getInt(Utility::ON_BOARDING_STEP, -1) == 5)
        startRoutine(askForNotifications(), "notification permission");
}

Routine NewLibraryManager::askForNotifications() {
    co_await Wait::seconds(0.5);
    NotificationManager::requestPermissionForNotifications(game_.runtime());
}

// Shows the button without waiting for the next round of showFreeChest, which sets it again from
// CHEST_READY; without that flag the button would vanish within about a second.
void NewLibraryManager::chestReady() { chestRewardButton->setActive(true); }

void NewLibraryManager::showLoyaltyCalendar() {
    const auto* list = game_.getFlagData(LOYALTY_REWARD_LIST);
    const auto* reward = game_.getFlagData(LOYALTY_REWARD);
    if (!game_.isFlagOn(LOYALTY) || list == nullptr || reward == nullptr || game_.loyaltyRewardPanel == nullptr) return;
    // Progress and next reward are optional and count as 0 when absent; any other missing piece
    // has already kept the calendar shut.
    const int* progress = game_.getFlagData(LOYALTY_PROGRESS);
    const int* next = game_.getFlagData(NEXT_LOYALTY_REWARD);
    game_.loyaltyRewardPanel->setActive(true);
    game_.loyaltyRewardPanel->get<LoyaltyRewardManager>()->init(*list, *reward, progress ? *progress : 0,
                                                                next ? *next : 0);
}

// Once a second: the chest's time left while it waits, "Open!" once the game manager says it is ready.
Routine NewLibraryManager::showFreeChest() {
    while (true) {
        const bool ready = game_.isFlagOn(CHEST_READY);
        const auto timer = game_.timerSet.find("chestTime");
        // Ready wins over a timer still running. With neither, as when there is no timer or it has
        // reached zero, both the time and the button are hidden.
        const bool counting = !ready && timer != game_.timerSet.end() && timer->second > 0;
        chestRewardButton->setActive(ready);
        chestTimeText->node().setActive(counting);
        if (counting) chestTimeText->text = freeChestTime(timer->second);
        co_await Wait::seconds(1.0);
    }
}

Routine NewLibraryManager::setupOnceDownloaded() {
    co_await Wait::until([this] { return !game_.libraryDownloading(); });
    setup();
}

void NewLibraryManager::setup() {
    // The reward goes first because it writes the finished chapter's new state into the player's
    // record; the lists and a story opened by deeplink then follow the updated record.
    takeChapterReward();
    fillStoryLists(*this, game_);
    deeplink();
    IsLoaded = true;
    if (game_.isFlagOn(SHOW_INVEST_ARROW)) {
        // Deleted as soon as it is seen, so a later setup does not show the arrow again.
        game_.deleteFlag(SHOW_INVEST_ARROW);
        game_.enforceClickToContinue(*game_.footer->child(1), false, kInvestArrowHeight);
    }
}

void NewLibraryManager::deeplink() {
    // While the loyalty flag is on, nothing is opened and nothing deleted, so a pending request
    // waits for a later setup. Past this point at most one request is served, in the order of the
    // tests below, and the others keep their flags.
    if (game_.isFlagOn(LOYALTY)) return;
    const PlayerBean& player = game_.currentPlayer;
    // Story ids from a notification only look stories up: an id the player does not have opens nothing.
    if (game_.isFlagOn(OPEN_CURRENT)) {
        game_.deleteFlag(OPEN_CURRENT);
        openStoryInfoAfterLevlup(player.currentStoryId.value_or(""), false);
    } else if (game_.isFlagOn(OPEN_FEATURED)) {
        game_.deleteFlag(OPEN_FEATURED);
        if (!player.storiesFeaturedCover.empty())
            openStoryInfoAfterLevlup(player.storiesFeaturedCover.front().storyId, false);
    } else if (const auto* story = game_.getFlagData(OPEN_STORY)) {
        // The pointer may not outlive the flag, so the id is copied before the flag is deleted.
        const std::string id = *story;
        game_.deleteFlag(OPEN_STORY);
        openStoryInfoAfterLevlup(id, false);
    } else if (game_.isFlagOn(PUSH_NOTIFICATION_REWARD)) {
        game_.deleteFlag(PUSH_NOTIFICATION_REWARD);
        game_.getPushNotificationRewards();
    }
}

// The backend's statistics of a finished chapter: chapters completed, and the story as a number (its number times
// ten, one more for a story of kind M, negative once the story is finished).
void NewLibraryManager::sendStoryStats(int chaptersCompleted, const std::string& storyId, bool storyFinished) {
    if (PlayFabManager::Instance == nullptr) return;
    // Story number 12 gives 120, or 121 when its id has a capital M anywhere; once the story is
    // finished, 121 goes out as -121.
    int code = Utility::storyNumber(storyId) * 10 + (storyId.find('M') != std::string::npos ? 1 : 0);
    if (storyFinished) code = -code;
    PlayFabManager::Instance->updateStoryStats(chaptersCompleted, code);
}

void NewLibraryManager::takeChapterReward() {
    game_.currentStoryChapterInfoProgress = {};
    StoryReward& reward = game_.currentStoryReward;
    PlayerBean& player = game_.currentPlayer;
    const std::string storyId = player.currentStoryId.value_or("");
    if (!reward.storiesState || reward.storiesState->empty()) {
        // A failed chapter brings no result, only the flag: the chapter is offered again.
        if (game_.isFlagOn(NEXT_CHAPTER_POPUP)) {
            game_.deleteFlag(NEXT_CHAPTER_POPUP);
            openStoryInfoAfterLevlup(storyId, false);
        }
        if (!game_.isFlagOn(STARTER_PACK_POP)) showDelayedStarterOffer();
        return;
    }
    if (!reward.goalAchievedInfo.empty()) game_.showGoalValidation();
    // Of the states the reward brings, only the current story's is taken into the record.
    if (const auto state = reward.storiesState->find(storyId); state != reward.storiesState->end()) {
        if (!player.storiesState) player.storiesState.emplace();
        (*player.storiesState)[storyId] = state->second;
    }
    Preferences& preferences = game_.runtime().preferences();
    // Looked up after the copy above, so it shows the new chapter; it is null when the record has
    // no such story.
    const StoryState* now =
        player.storiesState && player.storiesState->contains(storyId) ? &player.storiesState->at(storyId) : nullptr;
    sendStoryStats(reward.chaptersCompleted, storyId, now != nullptr && now->chapterId > now->chapterCount);
    // Must come before the tutorial key is deleted, since is_first reads it, and before the reward
    // is counted into the record, since the logged balances add the reward themselves.
    logEpisodeFinish(reward, now);
    preferences.deleteKey(Utility::COUNTER_PREFIX + Utility::toLowerAscii(storyId));
    // Cleared first, so the flag is left standing only when this chapter ended the tutorial.
    game_.deleteFlag(TUTORIAL_FINISHED);
    if (preferences.has(Utility::TUTORIAL_ON_GOING)) {
        preferences.deleteKey(Utility::TUTORIAL_ON_GOING);
        game_.addOrUpdateFlag(TUTORIAL_FINISHED, true);
    }
    // This path returns early: it leaves NEXT_CHAPTER_POPUP set and does not reach showAdsPop.
    if (player.getStoryRewardsByChest) {
        // The chest counts the reward into the record and offers the next chapter when it closes.
        const bool card = reward.card && reward.card->cardInfo;
        game_.showChestRewardDisplay(reward.cash, reward.gems, reward.tickets,
                                     card ? reward.card->cardInfo : std::nullopt,
                                     card ? reward.card->socialPointsReward : 0, ChestType::STORY_CHEST,
                                     reward.chaptersCompleted);
        // reward refers to the game manager's own copy; left full, the next opening of the library
        // would take the same chapter again.
        reward = {};
        return;
    }
    // The backend has paid the chapter's reward already: its popup flies it into the record and the top bar.
    if (MessageInfo message = chapterRewardMessage(reward, now != nullptr && now->chapterId > now->chapterCount);
        !message.rewards.empty())
        game_.showMessage(std::move(message));
    // The card's points count up in the top bar and may open the level-up screen, as the chest would show them.
    if (reward.card && reward.card->cardInfo && reward.card->socialPointsReward > 0)
        game_.consumeResources(ResourceType::SOCIAL_POINTS, reward.card->socialPointsReward);
    // The popup and the card's points have been taken from the reward by now, and the steps below
    // need only storyId.
    reward = {};
    if (game_.isFlagOn(NEXT_CHAPTER_POPUP)) {
        game_.deleteFlag(NEXT_CHAPTER_POPUP);
        openStoryInfoAfterLevlup(storyId, true);
    }
    showAdsPop();
}

void NewLibraryManager::showDelayedStarterOffer() {
    // Both the delayed mark and a timer are needed; the timer's value is handed on to the offer.
    const auto timer = game_.timerSet.find("starterPackTimer");
    if (!game_.runtime().preferences().has(Utility::NEXT_CHAPTER_POP_OPEN_DELAYED) || timer == game_.timerSet.end())
        return;
    game_.showStarterpackPop(game_.shopData.startePackItems, timer->second);
}

void NewLibraryManager::logEpisodeFinish(const StoryReward& reward, const StoryState* story) {
    const PlayerBean& player = game_.currentPlayer;
    const std::string storyId = player.currentStoryId.value_or("");
    Json parameters = Json::object();
    // The record already names the next chapter: at chapterId 4 the finished one is 3. Without a
    // record the value is 0.
    parameters["episode"] = (story != nullptr ? story->chapterId : 1) - 1;
    // When oldStoryId is set, the event goes under that id and the current one is sent as
    // story_tag; otherwise the tag is "none".
    parameters["story"] = Utility::toLowerAscii(reward.oldStoryId.empty() ? storyId : reward.oldStoryId);
    parameters["type"] = Utility::storyKind(story != nullptr ? story->storyId : storyId);
    // The player's record does not hold the reward yet, so it is added here to give the balance
    // after payment.
    parameters["diamonds_balance"] = player.gems + reward.gems;
    parameters["tickets_balance"] = player.tickets + reward.tickets;
    parameters["cash_balance"] = player.cash + reward.cash;
    if (player.getStoryRewardsByChest) {
        parameters["cash_reward"] = reward.cash;
        parameters["diamonds_reward"] = reward.gems;
        parameters["tickets_reward"] = reward.tickets;
    }
    parameters["level"] = player.level;
    parameters["story_tag"] = reward.oldStoryId.empty() ? std::string("none") : Utility::toLowerAscii(storyId);
    parameters["is_first"] = game_.runtime().preferences().has(Utility::TUTORIAL_ON_GOING);
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "episode_finish", parameters);
}

void NewLibraryManager::getDailyGift() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
    game_.goToStore(3);
}

Node& buildLibraryPanel(Node& parent, GameManager& game) {
    Node& panel = parent.addChild("LibraryPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(Color::rgb(0x14203A));
    Node& heading = panel.addChild("Heading");
    heading.rect = RectLayout::spanX(0.04f, 0.7f, 0, 140, 40);
    auto& headingText = heading.add<Text>("Library", 72, Color::rgb(0xF4F1EA));
    headingText.bold = true;
    headingText.horizontal = TextAlign::Start;
    addStoryLists(panel, game);
    buildFreeChestCorner(panel, game);
    buildDailyGiftButton(panel);
    buildStoryPopup(panel);
    // awake looks the nodes up by name, so the manager is added after the chest corner and the
    // story popup have been built.
    auto& library = panel.add<NewLibraryManager>(game);
    panel.child("DailyGift")->add<Button>([&library] { library.getDailyGift(); });
    return panel;
}

}  // namespace kav
