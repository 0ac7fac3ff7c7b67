#pragma once

#include <functional>
#include <string>

#include "platform/services/RewardedAds.h"

namespace kav {

// The rewarded-ad manager as the game's panels use it, without knowing the folder that talks to the ad service.
// There is one rewarded ad; whoever shows it first sets or deletes the flag "ad_unit", which tells the manager where
// the reward goes (the reward popup, or the shop, the investments hub or the trading panel while it is shown).
class RewardedAdManager {
public:
    virtual bool isInitialized() const = 0;
    // The device gate, then the ad service's start; nothing while it is already starting or started.
    virtual void init() = 0;
    virtual void loadFirstRewardedAd() = 0;
    // Ads are allowed on this device and the rewarded ad is loaded. `unit` only names the caller's intent.
    virtual bool IsRewardedAdReady(RVAdUnits unit) const = 0;
    // Shows the rewarded ad when it is loaded, else logs "Ad not ready". `closed` runs once when that ad has gone
    // (closed, or it could not show), with whether its reward came; it is told "false" at once when nothing shows.
    virtual void ShowRewardedAd(RVAdUnits unit, std::function<void(bool rewarded)> closed = {}) = 0;
    // The player falls under the consent rules of the ad service.
    virtual bool isGDPRUser() const = 0;
    // The ad service's consent flow for an existing user; `privacyUrl` opens in the browser when it fails.
    virtual void showCMPFlow(const std::string& privacyUrl) = 0;

protected:
    ~RewardedAdManager() = default;
};

}  // namespace kav
