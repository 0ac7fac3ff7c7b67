/*
 * Runs the cycle of the game's rewarded ad: device check, service start, load, show, reward and
 * reload. ShowRewardedAd keeps the caller's callback; the service's events then record whether the
 * reward came, and adGone reports it to the caller once the ad has closed. The game's ad flags
 * decide who receives the reward and what the logged events say, so they must be read before they
 * are deleted. A failed load is tried again after a growing delay.
 */
#include "online/MaxManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/HomePanel.h"
#include "core/MessageManager.h"
#include "core/utility/PreferenceKeys.h"
#include "online/AdDeviceGate.h"
#include "platform/services/DeviceInfo.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

constexpr int kLongestRetryExponent = 6;

// The panels that take a rewarded ad's reward themselves while they are shown.
std::optional<PrefabType> panelOf(const std::string& adUnit) {
    if (adUnit == "trading_chance") return PrefabType::INSTANT_TRADING;
    if (adUnit == "uplift_chance") return PrefabType::INVESTMENTS;
    if (adUnit == "shop") return PrefabType::SHOP;
    // Other units, the story's offers among them, have no panel here, so routeReward turns to the
    // message object.
    return std::nullopt;
}

// The story's offers, whose ad events also name where in the story the ad was offered.
bool storyOffer(const std::string& adUnit) {
    return adUnit == "chapter_finish" || adUnit == "neutral_choice" || adUnit == "premium_choice" ||
           adUnit == "skill_choice";
}

}  // namespace

MaxManager::MaxManager(Runtime& runtime, AdSettings settings)
    : SingleInstance(this, "ad managers"), runtime_(runtime), settings_(std::move(settings)) {}

void MaxManager::awake() { init(); }

// The service was given a pointer to this object, so it has to be cleared before the object goes.
void MaxManager::onDestroy() { runtime_.ads().setListener(nullptr); }

bool MaxManager::isInitialized() const { return runtime_.ads().isInitialized(); }

// On a device that is refused, the service is never started from here and adsAllowed turns false,
// which makes loading do nothing and the ready and GDPR checks answer false.
void MaxManager::init() {
    const DeviceDescription& device = runtime_.device();
    if (!adsAllowedOnDevice(device.systemMemorySize, androidMajorVersion(device.operatingSystem))) {
        adsAllowed = false;
        return;
    }
    RewardedAds& ads = runtime_.ads();
    if (ads.isInitialized()) return;
    const Preferences& preferences = runtime_.preferences();
    if (preferences.has(Utility::PLAYFAB_ID)) ads.setUserId(preferences.getString(Utility::PLAYFAB_ID));
    // The manager may be gone by the time the service has started.
    ads.initialize(settings_.sdkKey, [] {
        if (Instance != nullptr) Instance->onSdkInitialized();
    });
}

void MaxManager::onSdkInitialized() {
    Log::info("the ad service is initialised");
    // Set before the first load is requested, so that its success or failure is reported here and
    // a failure can start the retries.
    runtime_.ads().setListener(this);
    if (GameManager::Instance != nullptr) GameManager::Instance->delayedFirstAdLoading();
}

void MaxManager::loadFirstRewardedAd() { LoadRewardedAd(settings_.rewardedAdUnitId); }

void MaxManager::LoadRewardedAd(const std::string& adUnitId) {
    if (adsAllowed) runtime_.ads().loadRewardedAd(adUnitId);
}

void MaxManager::LoadFailedRewardedAd() {
    Log::info("attemt to load after failure");
    LoadRewardedAd(lastAdUnitFailed);
}

// The unit is ignored: all of them share the one ad unit of the settings, and the "ad_unit" flag
// tells them apart.
bool MaxManager::IsRewardedAdReady(RVAdUnits) const {
    return adsAllowed && runtime_.ads().isRewardedAdReady(settings_.rewardedAdUnitId);
}

void MaxManager::ShowRewardedAd(RVAdUnits unit, std::function<void(bool rewarded)> closed) {
    // The caller hears false at once, so it need not check readiness itself to get an answer.
    if (!IsRewardedAdReady(unit)) {
        Log::error("Ad not ready");
        if (closed) closed(false);
        return;
    }
    // An ad still on screen cannot be shown twice; its caller has already been told it is gone.
    if (closed_) std::exchange(closed_, {})(rewarded_);
    closed_ = std::move(closed);
    // Reset only after an earlier caller has been answered, as that answer still uses the old
    // value.
    rewarded_ = false;
    runtime_.ads().showRewardedAd(settings_.rewardedAdUnitId);
}

void MaxManager::showDebug() { runtime_.ads().showMediationDebugger(); }

void MaxManager::showCMPFlow(const std::string& privacyUrl) {
    // Only an error opens the privacy page; a flow that ends without one needs nothing more.
    runtime_.ads().showConsentFlow([this, privacyUrl](std::optional<std::string> error) {
        if (!error) {
            Log::info("alright");
            return;
        }
        Log::warning("error ==> " + *error);
        runtime_.openWebPage(privacyUrl);
    });
}

bool MaxManager::isGDPRUser() const { return adsAllowed && runtime_.ads().inGdprRegion(); }

double MaxManager::retryDelaySeconds(int attempt) {
    // The exponent is capped, so attempt 3 gives 2^3 = 8 seconds and attempt 9 gives 2^6 = 64.
    return std::pow(2.0, std::min(kLongestRetryExponent, attempt));
}

void MaxManager::onRewardedAdLoaded(const std::string&, const AdInfo&) {
    Log::info("Rewarded ad loaded");
    // The next failure starts again at the shortest wait.
    rewardedRetryAttempt = 0;
}

void MaxManager::onRewardedAdLoadFailed(const std::string& adUnitId, const std::string& errorCode) {
    // Kept for LoadFailedRewardedAd, which reads it when the delay is over.
    lastAdUnitFailed = adUnitId;
    // Counted before the delay is worked out, so the first failure waits 2^1 = 2 seconds, not 1.
    ++rewardedRetryAttempt;
    const double delay = retryDelaySeconds(rewardedRetryAttempt);
    Log::info("Rewarded ad failed to load with error code: " + errorCode + "\n next in attempt to load in " +
              std::to_string(static_cast<int>(delay)) + " s");
    retry_ = runtime_.scheduler().after(delay, [this] { LoadFailedRewardedAd(); });
}

void MaxManager::onRewardedAdDisplayFailed(const std::string& adUnitId, const std::string& errorCode,
                                           const AdInfo&) {
    Log::warning("Rewarded ad failed to display with error code: " + errorCode);
    // A failed display ends the ad just as closing it does: the caller gets its answer first, then
    // the next ad is loaded.
    adGone();
    LoadRewardedAd(adUnitId);
}

void MaxManager::onRewardedAdDisplayed(const std::string&, const AdInfo&) {
    Log::info("Rewarded ad displayed");
    if (GameManager::Instance == nullptr) return;
    GameManager& game = *GameManager::Instance;
    EventManager::logCustomEvent(runtime_, game.currentPlayer, "rewarded_ad_opened", adEventParameters(game));
}

void MaxManager::onRewardedAdClicked(const std::string&, const AdInfo&) { Log::info("Rewarded ad clicked"); }

void MaxManager::onRewardedAdHidden(const std::string& adUnitId, const AdInfo&) {
    Log::info("Rewarded ad dismissed");
    adGone();
    LoadRewardedAd(adUnitId);
}

void MaxManager::adGone() {
    // An ad that went without its reward leaves no tag behind for the next one.
    if (!rewarded_ && GameManager::Instance != nullptr) GameManager::Instance->deleteFlag(AD_UNIT);
    // The callback is taken out before it is called, so one that shows another ad straight away
    // can store its own without it being wiped here.
    if (auto closed = std::exchange(closed_, {})) closed(rewarded_);
}

// The order matters: routing and event parameters both read the flags, so the flags are deleted
// only afterwards and the event is logged from the saved copy. For "skill_choice" with a
// placement, the event names both and both flags go; for "shop", the placement is neither reported
// nor deleted.
void MaxManager::onRewardedAdReceivedReward(const std::string& adUnitId, const AdReward&, const AdInfo&) {
    Log::info("Rewarded ad received reward");
    rewarded_ = true;
    GameManager* game = GameManager::Instance;
    if (game == nullptr) return;
    // A reward for another ad unit still counts as received and is logged, but no screen is given
    // it.
    if (adUnitId == settings_.rewardedAdUnitId) routeReward(*game);
    const Json parameters = adEventParameters(*game);
    if (const std::string* unit = game->getFlagData(AD_UNIT)) {
        if (storyOffer(*unit)) game->deleteFlag(AD_PLACEMENT);
        game->deleteFlag(AD_UNIT);
    }
    EventManager::logCustomEvent(runtime_, game->currentPlayer, "rewarded_ad_completed", parameters);
}

void MaxManager::routeReward(const GameManager& game) const {
    const std::string* unit = game.getFlagData(AD_UNIT);
    // A unit tied to a panel never falls back to the message object, even when its panel is not
    // shown; a missing flag does lead there.
    if (const std::optional<PrefabType> panel = unit ? panelOf(*unit) : std::nullopt) {
        if (HomePanel* shown = game.shownPanel(*panel)) shown->getAdsRewards();
        return;
    }
    if (game.messageObject != nullptr) game.messageObject->getAdsRewards();
}

Json MaxManager::adEventParameters(const GameManager& game) const {
    Json parameters = Json::object();
    const std::string* unit = game.getFlagData(AD_UNIT);
    // Without the flag the event is still logged, with an empty set of parameters.
    if (unit == nullptr) return parameters;
    parameters["ad_unit"] = *unit;
    if (const std::string* placement = game.getFlagData(AD_PLACEMENT); placement && storyOffer(*unit))
        parameters["placement"] = *placement;
    return parameters;
}

void MaxManager::onRewardedAdRevenuePaid(const std::string&, const AdInfo& info) {
    Log::info("Rewarded ad revenue paid");
    const Json impression = {{"ad_platform", "AppLovin"},       {"ad_source", info.networkName},
                             {"ad_unit_name", info.adUnitIdentifier}, {"ad_format", info.adFormat},
                             {"ad_placement", info.placement},   {"value", info.revenue},
                             {"currency", "USD"}};
    // The revenue is tracked even when no game is running; the two events below need its player.
    // They carry the same parameters under two names.
    EventManager::trackAdRevenue(runtime_, {info.revenue, info.networkName, info.adUnitIdentifier, info.placement});
    if (GameManager::Instance == nullptr) return;
    const PlayerBean& player = GameManager::Instance->currentPlayer;
    EventManager::logCustomEvent(runtime_, player, "ad_impression", impression);
    EventManager::logCustomEvent(runtime_, player, "custom_ad_impression", impression);
}

}  // namespace kav
