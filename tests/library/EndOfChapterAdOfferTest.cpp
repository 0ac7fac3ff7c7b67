/*
 * Checks the ad offer at the end of a chapter together with the rating popup that comes after it.
 * Each case sets the global thresholds, the player's level and ad group and whether an ad is
 * loaded, then calls showAdsPop and moves time on. If an offer shows, the rating check must wait
 * until it is closed; if none shows, the rating check comes directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameFlags.h"
#include "core/MessageFixture.h"
#include "core/utility/PreferenceKeys.h"
#include "library/NewLibraryManager.h"

namespace kav::test {
namespace {

struct EndOfChapterAdOfferTest : MessageFixture {
    // Three completed chapters meet the threshold of 3 in the cases below and miss the threshold
    // of 4.
    EndOfChapterAdOfferTest() { game().currentPlayer.chaptersCompleted = 3; }

    void atChapter(int chapterId, int chapterCount) {
        PlayerBean& player = game().currentPlayer;
        // currentStoryId must already be set here. The state is created if the player has none for
        // that story.
        StoryState& story = (*player.storiesState)[*player.currentStoryId];
        story.chapterId = chapterId;
        story.chapterCount = chapterCount;
    }
    // The rating check asked the player (3 chapters, never asked before); the popup is put away again.
    bool ratingAsked() {
        // Visibility is read before the popup is hidden, so a second call returns true only if the
        // popup has come up again in between.
        const bool asked = driver.visible("Game/RateUsPopup");
        game().setRateUsPopupVisiblity(false);
        return asked;
    }
};

TEST_F(EndOfChapterAdOfferTest, TheOfferFollowsItsRuleAndTheRatingCheckFollowsOnceEitherWay) {
    // A chapterId of 6 with 5 chapters means that the player is past the last one, which changes
    // the title to ADVENTURE COMPLETED. The other cases stay at chapter 3.
    const struct Case {
        const char* name;
        int chaptersForAds;
        int levelForAds;
        int level;
        int group;
        bool adReady;
        int chapterId;  // of 5
        const char* offered;  // the popup's title; null: no offer
    } cases[] = {
        {"no threshold", -1, -1, 1, 1, true, 3, "CHAPTER COMPLETED"},
        {"the chapters reached, whatever the level", 3, 99, 1, 1, true, 3, "CHAPTER COMPLETED"},
        {"too few chapters, whatever the level", 4, 1, 50, 1, true, 3, nullptr},
        {"the level, without a chapter threshold", -1, 5, 5, 1, true, 3, "CHAPTER COMPLETED"},
        {"the group without ads", -1, -1, 1, 0, true, 3, nullptr},
        {"no ad ready", -1, -1, 1, 1, false, 3, nullptr},
        {"the story's last chapter", -1, -1, 1, 1, true, 6, "ADVENTURE COMPLETED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The thresholds, level, group and ad state carry over between passes, so every pass sets
        // all of them.
        Utility::CHAPTERS_FOR_ADS = c.chaptersForAds;
        Utility::LEVEL_FOR_ADS = c.levelForAds;
        game().currentPlayer.level = c.level;
        runtime.preferences().setInt(Utility::SHOW_ADS_AB_TEST, c.group);
        MaxManager::Instance->adsAllowed = c.adReady;
        if (c.adReady) ads.load();
        atChapter(c.chapterId, 5);
        // Dropping the flag from the previous pass ensures that chapter_finish, checked below, was
        // set by this call.
        game().deleteFlag(AD_UNIT);
        NewLibraryManager::Instance->showAdsPop();
        // Neither popup is looked for at once; 1.2 seconds are allowed for the offer, and the same
        // again for the rating check after the offer is closed.
        driver.advance(1.2);
        EXPECT_EQ(shown(), c.offered != nullptr);
        if (c.offered) {
            EXPECT_EQ(title(), c.offered);
            EXPECT_EQ(driver.text(std::string(popupPath) + "/Card/NormalPanel/Message"),
                      "EARN A REWARD BY WATCHING A VIDEO!");
            EXPECT_EQ(*game().getFlagData(AD_UNIT), "chapter_finish");
            EXPECT_FALSE(ratingAsked()) << "not while the offer stands";
            waitForLayout();
            tapAnywhere();
            EXPECT_FALSE(shown());
            driver.advance(1.2);
        }
        // Without an offer, the 1.2 seconds already passed are enough for the rating popup.
        // Reading it also hides it, so the next pass starts with it closed.
        EXPECT_TRUE(ratingAsked());
    }
}

TEST_F(EndOfChapterAdOfferTest, AWatchedVideoLeadsToTheRatingCheckOnce) {
    ads.load();
    NewLibraryManager::Instance->showAdsPop();
    driver.advance(1.2);
    waitForLayout();
    ASSERT_EQ(driver.tap(watchAdPath), TapResult::Tapped);
    ASSERT_TRUE(ads.watchToEnd());
    // Closes whatever messages follow the video, in at most three taps. The limit keeps a popup
    // that won't close from looping forever, and the check after the loop then fails.
    for (int i = 0; i < 3 && shown(); ++i) {
        waitForLayout();
        tapAnywhere();
    }
    EXPECT_FALSE(shown());
    driver.advance(1.2);
    EXPECT_TRUE(ratingAsked());
    // The first ratingAsked hid the popup, so three more seconds without it show that the check
    // didn't run twice.
    driver.advance(3);
    EXPECT_FALSE(ratingAsked()) << "once";
}

}  // namespace
}  // namespace kav::test
