/*
 * Starts analytics with the player's id and level and turns the remote configuration into game
 * settings. The manager registers itself as the receiver, so OnChanged fills appConfig whenever an
 * answer comes. Separately, attributeGroups waits a moment and then derives the ads preference and
 * the reward flag from appConfig.
 */
#include "core/DevToDevManager.h"

#include <string>

#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

constexpr double kGroupDecisionDelaySeconds = 3;

}  // namespace

void DevToDevManager::initDev2Dev() {
    const PlayerBean& player = game_.currentPlayer;
    AnalyticsStart start;
    start.applicationVersion = KAV_APP_VERSION;
    start.currentLevel = player.level;
    start.userId = player.id;
    // The same defaults that GetBool falls back on, so the service and the game start from equal
    // values.
    start.remoteDefaults = appConfig.LoadDefaults();
    Analytics& analytics = game_.runtime().analytics();
    analytics.initialize(start, *this);
    analytics.setUserId(player.id);
    analytics.setCurrentLevel(player.level);
}

void DevToDevManager::AttributePlayerTutorialType() { game_.startRoutine(attributeGroups(), "split-test groups"); }

Routine DevToDevManager::attributeGroups() {
    // Gives the configuration time to arrive. If it comes later, the choices below rest on earlier
    // values or the defaults.
    co_await Wait::seconds(kGroupDecisionDelaySeconds);
    Preferences& preferences = game_.runtime().preferences();
    // Only the off case is stored; otherwise the preference keeps what it has, and the 1 below is
    // just the fallback for the log.
    if (!appConfig.GetBool(ValueKey::showAds)) {
        preferences.setInt(Utility::SHOW_ADS_AB_TEST, 0);
        Log::debug("set showAdsABTest pref " + std::to_string(preferences.getInt(Utility::SHOW_ADS_AB_TEST)));
    } else {
        Log::debug("not set showAdsABTest pref " + std::to_string(preferences.getInt(Utility::SHOW_ADS_AB_TEST, 1)));
    }
    // The flag is the reverse of the key: getChoiceReward is on by default, which makes it false.
    const bool rewardsAtChapterEnd = !appConfig.GetBool(ValueKey::getChoiceReward);
    game_.addOrUpdateFlag(SPLIT_TEST_REWARDS, rewardsAtChapterEnd);
    Log::debug(rewardsAtChapterEnd ? "Reward By End Of chapter===>true" : "Reward by choicefalse");
}

void DevToDevManager::OnReceived(std::string_view result) { Log::debug("onReceived dev2dev" + std::string(result)); }

void DevToDevManager::OnChanged(std::string_view result, const Json& configuration, std::string_view exceptionText) {
    Log::debug("OnChanged==>" + std::string(result));
    // Any other result leaves appConfig as it was.
    if (result == "Success")
        appConfig.apply(configuration);
    else
        Log::error(exceptionText);
}

}  // namespace kav
