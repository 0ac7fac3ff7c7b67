#include "platform/services/RewardedAds.h"

#include <utility>

#include "platform/log/Log.h"

namespace kav {

bool StandInRewardedAds::IsRewardedAdReady(RVAdUnits) const { return ready_; }

void StandInRewardedAds::ShowRewardedAd(RVAdUnits unit, RewardedAdEvents events) {
    if (!ready_) {
        Log::error("Ad not ready");
        if (events.onDisplayFailed) events.onDisplayFailed("Ad not ready");
        return;
    }
    shown_.push_back(unit);
    showing_ = std::move(events);
}

// Taken out before any handler runs: a handler may ask for the next ad.
std::optional<RewardedAdEvents> StandInRewardedAds::take() { return std::exchange(showing_, std::nullopt); }

bool StandInRewardedAds::finish(bool rewarded) {
    const std::optional<RewardedAdEvents> events = take();
    if (!events) return false;
    if (rewarded && events->onRewarded) events->onRewarded();
    if (events->onHidden) events->onHidden();
    return true;
}

bool StandInRewardedAds::failToShow(const std::string& error) {
    const std::optional<RewardedAdEvents> events = take();
    if (!events) return false;
    if (events->onDisplayFailed) events->onDisplayFailed(error);
    return true;
}

}  // namespace kav
