#pragma once

#include <cstdint>
#include <string>

#include "core/KAVMonoBehaviour.h"

namespace kav {

// The behaviour on top of a home panel, as the game core tells it of what happens around it without knowing the
// panel's own folder. A panel answers what concerns it; the rest does nothing.
class HomePanel : public KAVMonoBehaviour {
public:
    // Its footer tab was pressed again while it shows.
    virtual void tabPressedAgain() {}
    // The free chest's countdown has run out.
    virtual void chestReady() {}
    // A reward screen has closed and offers a story's next chapter (`afterLevelUp`: after a chapter's end).
    virtual void openStoryInfoAfterLevlup(const std::string& /*storyId*/, bool /*afterLevelUp*/) {}
    // An offer is about to show: a story popup of the panel gives way.
    virtual void closePopup() {}

    // The shop: rebuild every section from the catalogue and the offer states (after a purchase, a new pack).
    virtual void loadItems() {}
    // The featured pack was bought: its offer shows as obtained.
    virtual void disableFeaturedPackPanel() {}
    // The pack offers' and the daily ad bonus's time left, each second while the shop shows.
    virtual void showStarterPackExpirationDate(std::int64_t /*remainingMilliseconds*/) {}
    virtual void showFeaturedPackExpirationDate(std::int64_t /*remainingMilliseconds*/) {}
    virtual void showDailyAdRewardTimer() {}

    // The daily reset's countdown, each second while the panel shows.
    virtual void showDailyTimer() {}
    // A rewarded video the panel asked for has paid its reward.
    virtual void getAdsRewards() {}
    // A chapter's end has been shown: the end-of-chapter ad offer, then the rating check.
    virtual void showAdsPop() {}
};

}  // namespace kav
