/*
 * Plays the part of an ad network by posting its replies to the main thread queue. A load reply
 * marks the unit as ready, a show uses that mark up and starts the video, and the video's two
 * events become the reward and hidden callbacks. Listener callbacks go through report, which looks
 * up the listener at delivery time.
 */
#include "platform/services/RewardedAds.h"

#include <memory>
#include <utility>

#include "platform/log/Log.h"
#include "platform/sched/MainThreadQueue.h"

namespace kav {

StandInRewardedAds::StandInRewardedAds(MainThreadQueue& mainThread, PlayVideo playVideo)
    : mainThread_(mainThread), playVideo_(std::move(playVideo)) {}

void StandInRewardedAds::initialize(const std::string&, std::function<void()> initialized) {
    // A call made while starting or after the start is ignored, and its `initialized` callback is
    // not run.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    mainThread_.post([this, alive = std::weak_ptr<int>(alive_), initialized = std::move(initialized)] {
        // This check comes before any member is touched, because `this` is no longer valid once
        // `alive_` has gone with its owner.
        if (alive.expired()) return;
        initializing_ = false;
        initialized_ = true;
        if (initialized) initialized();
    });
}

void StandInRewardedAds::report(std::function<void(RewardedAdListener&)> report) {
    mainThread_.post([this, alive = std::weak_ptr<int>(alive_), report = std::move(report)] {
        if (!alive.expired() && listener_ != nullptr) report(*listener_);
    });
}

AdInfo StandInRewardedAds::infoOf(const std::string& adUnitId) const {
    return {.adUnitIdentifier = adUnitId,
            .networkName = networkName,
            .adFormat = "REWARDED",
            .placement = "",
            .revenue = revenuePerAd};
}

void StandInRewardedAds::loadRewardedAd(const std::string& adUnitId) {
    ++loadsAsked_;
    if (failingLoads_ > 0) {
        --failingLoads_;
        report([adUnitId](RewardedAdListener& listener) { listener.onRewardedAdLoadFailed(adUnitId, "NO_FILL"); });
        return;
    }
    // The unit becomes ready within the reply, not at the request, so isRewardedAdReady stays
    // false until just before the listener hears of the load.
    report([this, adUnitId](RewardedAdListener& listener) {
        loaded_.insert(adUnitId);
        listener.onRewardedAdLoaded(adUnitId, infoOf(adUnitId));
    });
}

void StandInRewardedAds::showRewardedAd(const std::string& adUnitId) {
    const AdInfo info = infoOf(adUnitId);
    // A scripted failure takes precedence over "AD_NOT_READY" and is used up by this show. The
    // loaded ad is kept, so a second show of the same unit can succeed.
    if (!loaded_.contains(adUnitId) || failingShow_) {
        const std::string code = failingShow_ ? *std::exchange(failingShow_, std::nullopt) : "AD_NOT_READY";
        report([adUnitId, code, info](RewardedAdListener& listener) {
            listener.onRewardedAdDisplayFailed(adUnitId, code, info);
        });
        return;
    }
    // A loaded ad plays once.
    loaded_.erase(adUnitId);
    ++adsShown_;
    // Posted before the video starts, so the display is queued ahead of the reward even if
    // `playVideo_` reports at once.
    report([adUnitId, info](RewardedAdListener& listener) {
        listener.onRewardedAdDisplayed(adUnitId, info);
        listener.onRewardedAdRevenuePaid(adUnitId, info);
    });
    playVideo_(info, {.watched =
                          [this, adUnitId, info] {
                              report([adUnitId, info](RewardedAdListener& listener) {
                                  listener.onRewardedAdReceivedReward(adUnitId, {"reward", 1}, info);
                              });
                          },
                      .closed =
                          [this, adUnitId, info] {
                              report([adUnitId, info](RewardedAdListener& listener) {
                                  listener.onRewardedAdHidden(adUnitId, info);
                              });
                          }});
}

void StandInRewardedAds::showMediationDebugger() { Log::info("the stand-in ad network has no debugging screen"); }

void StandInRewardedAds::showConsentFlow(std::function<void(std::optional<std::string> error)> done) {
    // Outside the consent region there is no flow to show.
    mainThread_.post([done = std::move(done)] {
        if (done) done(std::string("no consent flow outside the consent region"));
    });
}

}  // namespace kav
