#pragma once

#include "online/MaxManager.h"
#include "platform/shell/AdVideo.h"
#include "platform/shell/Driver.h"
#include "platform/shell/Runtime.h"

namespace kav::test {

inline constexpr const char* adVideoPath = "AdVideo";
inline constexpr const char* adClosePath = "AdVideo/Close";

// Plays the stand-in ad network's rewarded ad as a player would: through its video's own controls.
struct AdPlayer {
    Runtime& runtime;
    Driver& driver;

    StandInRewardedAds& network() { return static_cast<StandInRewardedAds&>(runtime.ads()); }
    // The ad manager loads its ad now, not 30 s after the start, and the network's answer arrives.
    void load() {
        MaxManager::Instance->adsAllowed = true;
        MaxManager::Instance->loadFirstRewardedAd();
        driver.frames(2);
    }
    bool showing() const { return driver.visible(adVideoPath); }
    // Watches the video to its end, then closes it.
    bool watchToEnd() {
        driver.advance(adVideoSeconds + 0.02);
        return close();
    }
    // Closes the video at once; true when it was on screen.
    bool close() {
        const bool tapped = driver.tap(adClosePath) == TapResult::Tapped;
        driver.frames(2);
        return tapped;
    }
};

}  // namespace kav::test
