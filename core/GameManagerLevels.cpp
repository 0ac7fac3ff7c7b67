// The game manager's level-up panel, goal banner and push-notification reward.
#include <array>
#include <string>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/EventManager.h"
#include "core/Extensions.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/LevelUpPanel.h"
#include "core/OnBoardingNarrator.h"
#include "core/SortingOrders.h"
#include "core/SoundManager.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/data/Preferences.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/PrefabRegistry.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr double kLevelUpSoundDelay = 0.35;
constexpr double kGoalBannerSeconds = 2.0;
constexpr int kTutorialStepAfterLevelUp = 9;
// Passed as positionY, which enforceClickToContinue negates.
constexpr float kLibraryArrowHeight = 207.0f;

const std::array<std::string, 3> kTutorialLevelUpLines = {
    "Smart choice. Wearing a watch sends a clear message: your time is precious and valuable.",
    "You know what's also valuable? Watching and learning from others' experiences.",
    "It's time to step into the shoes of inspiring characters and learn lessons that can be applied to achieving "
    "business success."};

}  // namespace

// Expects currentPlayer.level to be raised already, so the level before is worked out as one less:
// at level 5 the panel shows 4 and 5, even if the player came from 3 in a single gain.
void GameManager::showLevelupScreen() {
    // Cleared first, because addSocialPoints schedules a check of this flag for every gain. With
    // two gains close together, the first check opens the panel and the second finds the flag off.
    deleteFlag(LEVELUP_ANIMATION);
    if (SoundManager::Instance != nullptr) SoundManager::Instance->StopAmbiance();
    // Scheduled before the panel is made, so the sound does not depend on the prefab.
    Extensions::Invoke(*this, [this] { playLevelUpSound(); }, kLevelUpSoundDelay);
    Node* panel = runtime_.prefabs().instantiate(levelRewardPrefab, node());
    LevelUpPanel* levelUp = panel != nullptr ? panel->get<LevelUpPanel>() : nullptr;
    // Returning here also skips the two level events below, which are logged only when a panel is
    // up.
    if (levelUp == nullptr) return;  // the registry has logged why
    panel->sortingOrder = SortingOrders::levelUp;
    levelUp->previousLevelText->text = std::to_string(currentPlayer.level - 1);
    levelUp->nextLevelText->text = std::to_string(currentPlayer.level);
    // The prefab needs its Button on the root node, beside the LevelUpPanel; a button on a child
    // is not found by this.
    panel->get<Button>()->addListener([this, levelUp] {
        level->text = std::to_string(currentPlayer.level);
        // The tutorial goes on only when move calls back, not at the press itself; the number it
        // passes is not needed.
        levelUp->move([this](std::int32_t) { afterLevelUpSeen(); });
    });
    EventManager::appsFlyerLevelAchieved(runtime_, currentPlayer.level);
    EventManager::logLevelUpEvent(runtime_, currentPlayer.level, currentPlayer.cash, currentPlayer.gems,
                                  currentPlayer.tickets);
}

void GameManager::playLevelUpSound() {
    // The instance is tested again because this runs later than showLevelupScreen, and the sound
    // manager may have gone in between.
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::SCORES);
}

void GameManager::afterLevelUpSeen() {
    // The key's presence alone marks a running tutorial; its value is not read. Outside the
    // tutorial nothing follows the panel.
    if (!runtime_.preferences().has(Utility::TUTORIAL_ON_GOING)) return;
    EventManager::logTutorialEvent(runtime_, kTutorialStepAfterLevelUp);
    // The order matters: the narrator is put away after the last line, and only then does the
    // arrow point at the first footer button, the library's. The false lets the press lift the
    // blocker.
    showTheMan({kTutorialLevelUpLines.begin(), kTutorialLevelUpLines.end()}, [this] {
        onBoardingPrefab->node().setActive(false);
        enforceClickToContinue(*footerButtons[0], false, kLibraryArrowHeight);
    });
}

// The narrator's node is switched on here but not off again; afterLevelUpSeen does that in its own
// afterLines.
void GameManager::showTheMan(std::vector<std::string> lines, std::function<void()> afterLines) {
    onBoardingPrefab->node().setActive(true);
    // While the tutorial runs, the player may skip the rest of it.
    onBoardingPrefab->skipPanel->setActive(runtime_.preferences().has(Utility::TUTORIAL_ON_GOING));
    onBoardingPrefab->showLines(std::move(lines), std::move(afterLines));
}

// Returns at once; the action runs only after the banner has been up for its two seconds.
void GameManager::showGoalValidation(std::function<void()> action) {
    startRoutine(goalBanner(std::move(action)), "goal banner");
}

// The action is taken by value because the coroutine is suspended during the wait; a reference
// could outlive the caller's function.
Routine GameManager::goalBanner(std::function<void()> action) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::ACHIEVEMENT);
    goalAchievedContainer->setActive(true);
    Preferences& preferences = runtime_.preferences();
    // The goal count grows by one, say from 2 to 3, only while the onboarding value is 0. It is
    // stored before updateFooterBadge, so a badge drawn from the preferences sees the new count.
    if (preferences.getInt(Utility::ACHIEVEMENT_CARD_ONBOARDING) == 0)
        preferences.setInt(Utility::GOAL_NOTIFICATION, preferences.getInt(Utility::GOAL_NOTIFICATION) + 1);
    updateFooterBadge();
    co_await Wait::seconds(kGoalBannerSeconds);
    goalAchievedContainer->setActive(false);
    // An empty action is allowed; calling an empty std::function would throw.
    if (action) action();
}

void GameManager::getPushNotificationRewards() {
    backend_.callCloudScript(
        "rewardPlayerViaPushNotification", [this](const CloudScriptResult& result) { onPushNotificationReward(result); },
        std::nullopt, Overlay::TRANSPARENT);
}

void GameManager::onPushNotificationReward(const CloudScriptResult& result) {
    displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    const auto map = resultMap(result);
    if (!map) {
        showScriptError(*this, result);
        return;
    }
    // A map without the status ends the matter quietly, with neither a message nor a log line.
    if (!hasStatus(*map)) return;
    const auto* member = map->contains("rewardValue") ? &map->at("rewardValue") : nullptr;
    // A missing member and one that cannot be read as a whole number both become nullopt, so one
    // test covers them and no event is logged without an amount.
    const auto amount = member != nullptr ? readIntLenient(*member) : std::nullopt;
    if (!amount) {
        Log::warning("rewardPlayerViaPushNotification answered without its rewardValue");
        return;
    }
    EventManager::currencyAccrualEvent(runtime_, "diamonds", *amount, "push", CurrencyFlow::Earned);
    MessageInfo info;
    info.category = MessageCategory::BADGE;
    info.type = MessageType::PURCHASE;
    info.title = "Welcome Reward";
    // The amount travels twice, as text and as number: 50 gives "50" and 50. This method does not
    // change currentPlayer.gems itself; the reward goes out with the message.
    info.rewards.push_back({"DIAMONDS", ResourceType::GEMS, RewardValue(std::to_string(*amount), *amount, true)});
    showMessage(std::move(info));
}

}  // namespace kav
