#pragma once

#include <functional>
#include <string>

#include "core/RewardedAdManager.h"
#include "online/OnlineSettings.h"
#include "platform/data/Json.h"
#include "platform/sched/TaskHandle.h"
#include "platform/services/RewardedAds.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class GameManager;
class Runtime;

// Keeps the one rewarded ad of the game loaded and shows it. Whoever shows it sets or deletes the flag "ad_unit"
// first; the reward goes where that flag says. Lives on its own node, which outlives scene reloads.
class MaxManager : public Behaviour,
                   public SingleInstance<MaxManager>,
                   public RewardedAdManager,
                   public RewardedAdListener {
public:
    MaxManager(Runtime& runtime, AdSettings settings);
    void awake() override;
    void onDestroy() override;

    bool isInitialized() const override;
    void init() override;
    void loadFirstRewardedAd() override;
    void LoadRewardedAd(const std::string& adUnitId);
    void LoadFailedRewardedAd();
    bool IsRewardedAdReady(RVAdUnits unit) const override;
    void ShowRewardedAd(RVAdUnits unit, std::function<void(bool rewarded)> closed = {}) override;
    void showDebug();
    void showCMPFlow(const std::string& privacyUrl) override;
    bool isGDPRUser() const override;

    // The wait before the next load after `attempt` failures in a row: 2, 4, 8, 16, 32, then 64 seconds.
    static double retryDelaySeconds(int attempt);

    int rewardedRetryAttempt = 0;
    std::string lastAdUnitFailed;
    bool adsAllowed = true;

    void onRewardedAdLoaded(const std::string& adUnitId, const AdInfo& info) override;
    void onRewardedAdLoadFailed(const std::string& adUnitId, const std::string& errorCode) override;
    void onRewardedAdDisplayFailed(const std::string& adUnitId, const std::string& errorCode,
                                   const AdInfo& info) override;
    void onRewardedAdDisplayed(const std::string& adUnitId, const AdInfo& info) override;
    void onRewardedAdClicked(const std::string& adUnitId, const AdInfo& info) override;
    void onRewardedAdHidden(const std::string& adUnitId, const AdInfo& info) override;
    void onRewardedAdReceivedReward(const std::string& adUnitId, const AdReward& reward,
                                    const AdInfo& info) override;
    void onRewardedAdRevenuePaid(const std::string& adUnitId, const AdInfo& info) override;

private:
    void onSdkInitialized();
    // The screen that asked for the ad gets its reward, by "ad_unit"; a screen that has gone gets nothing.
    void routeReward(const GameManager& game) const;
    // "ad_unit" and, for the story's offers, "ad_placement", as the ad events name them.
    Json adEventParameters(const GameManager& game) const;
    // The ad that was shown has gone: whoever showed it hears whether its reward came.
    void adGone();

    Runtime& runtime_;
    AdSettings settings_;
    TaskHandle retry_;
    std::function<void(bool rewarded)> closed_;
    bool rewarded_ = false;
};

}  // namespace kav
