#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kav {

// Why the caller asks for an ad; both use the same ad unit.
enum class RVAdUnits { SHOP_RV = 0, MESSAGE_RV = 1 };

// What the ad service tells the caller about the one ad it was asked to show, on the main thread. Each may be
// empty.
struct RewardedAdEvents {
    std::function<void()> onRewarded;  // the player has earned the reward; the ad may still be on screen
    std::function<void()> onHidden;    // the ad was closed, with or without the reward
    std::function<void(const std::string& error)> onDisplayFailed;
};

// The rewarded-video service: whether an ad can be shown now, and showing one.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    virtual bool IsRewardedAdReady(RVAdUnits unit) const = 0;
    // Callers check IsRewardedAdReady first; an ad that cannot be shown reports onDisplayFailed.
    virtual void ShowRewardedAd(RVAdUnits unit, RewardedAdEvents events) = 0;
};

// Stands in for the ad network on this machine: an ad is ready only when told so, and the ad on screen ends
// when told so. Without a word it is never ready, so the game offers no ad.
class StandInRewardedAds final : public RewardedAds {
public:
    void setReady(bool ready) { ready_ = ready; }
    bool IsRewardedAdReady(RVAdUnits unit) const override;
    void ShowRewardedAd(RVAdUnits unit, RewardedAdEvents events) override;

    // Ends the ad on screen: the reward, when earned, then the close. False when no ad is on screen.
    bool finish(bool rewarded);
    // Ends the ad on screen with a display failure, as a network may after accepting to show it.
    bool failToShow(const std::string& error);
    bool showing() const { return showing_.has_value(); }
    // Every unit an ad was shown for, in order.
    const std::vector<RVAdUnits>& shown() const { return shown_; }

private:
    std::optional<RewardedAdEvents> take();

    bool ready_ = false;
    std::vector<RVAdUnits> shown_;
    std::optional<RewardedAdEvents> showing_;
};

}  // namespace kav
