/*
 * Checks how a JSON title configuration overwrites the global values in Utility, and how those
 * values decide whether an ad may be offered. applyConfig takes each key by itself, so a value it
 * cannot read keeps its previous setting and doesn't stop the rest. Because the values are global,
 * the fixture resets them around every test.
 */
#include <gtest/gtest.h>

#include "core/utility/TitleConfig.h"
#include "core/utility/UtilityValues.h"
#include "support/LogCapture.h"

namespace kav {
namespace {

struct TitleConfigTest : ::testing::Test {
    // Resetting on both sides means that a test starts from the defaults whatever ran before it,
    // and leaves no changed value to later tests in the same process.
    TitleConfigTest() { Utility::restoreDefaults(); }
    ~TitleConfigTest() override { Utility::restoreDefaults(); }
};

TEST_F(TitleConfigTest, EveryPresentKeyReplacesItsValueWhateverItsTextForm) {
    // Numbers and booleans may arrive as JSON values or as text, and TRUE is read without regard
    // to case. reviewCounters holds two numbers in one string: 2-5 sets the minimum to 2 and the
    // maximum to 5.
    Utility::applyConfig(Json{{"diamondAdReward", "2"},
                              {"timeoutServer", "12.5"},
                              {"timeoutDownload", 20},
                              {"playfabServerCallsEnabled", "TRUE"},
                              {"minimumChapterToShowAds", "0"},
                              {"minimumLevelToShowAds", 4},
                              {"appReviewed", 1},
                              {"reviewCounters", "2-5"},
                              {"leaderBoardLevelUnlock", "6"},
                              {"defaultStoryGemsPrice", 3},
                              {"googleSigninEnabled", "false"}});
    EXPECT_EQ(Utility::DIAMONDS_AD_REWARD, 2);
    EXPECT_FLOAT_EQ(Utility::TIMEOUT_SERVER, 12.5f);
    EXPECT_FLOAT_EQ(Utility::TIMEOUT_DOWNLOAD, 20.0f);
    EXPECT_TRUE(Utility::PLAYFAB_SERVERCALLS_TRACKING);
    EXPECT_EQ(Utility::CHAPTERS_FOR_ADS, -1) << "below 1 means no chapter condition";
    EXPECT_EQ(Utility::LEVEL_FOR_ADS, 4);
    EXPECT_EQ(Utility::APP_REVIEWED, 1);
    EXPECT_EQ(Utility::MINIMUM_COUNTER_REVIEW, 2);
    EXPECT_EQ(Utility::MAXIMUM_COUNTER_REVIEW, 5);
    EXPECT_EQ(Utility::LEADERBOARD_LEVEL_UNLOCK, 6);
    EXPECT_EQ(Utility::DEFAULT_GEMS_PRICE, 3);
    EXPECT_FALSE(Utility::GOOGLE_SIGNIN_ENABLED);
    EXPECT_EQ(Utility::TICKET_MAX_VALUE, 3) << "not a \"config\" key";
}

TEST_F(TitleConfigTest, ABadValueIsSkippedAndLoggedAndTheOthersStillApply) {
    test::LogCapture log;
    // The defaults expected below are 1, 30 and 3. A reviewCounters of 7 has no second bound, so
    // the minimum stays at 3, while the valid leaderBoardLevelUnlock still takes effect.
    Utility::applyConfig(Json{
        {"diamondAdReward", "two"}, {"timeoutServer", "30,5"}, {"reviewCounters", "7"}, {"leaderBoardLevelUnlock", 5}});
    EXPECT_EQ(Utility::DIAMONDS_AD_REWARD, 1);
    EXPECT_FLOAT_EQ(Utility::TIMEOUT_SERVER, 30.0f) << "a decimal comma is not a number in any locale";
    EXPECT_EQ(Utility::MINIMUM_COUNTER_REVIEW, 3);
    EXPECT_EQ(Utility::LEADERBOARD_LEVEL_UNLOCK, 5);
    EXPECT_TRUE(log.contains("config.diamondAdReward"));
    EXPECT_TRUE(log.contains("config.reviewCounters"));
}

TEST_F(TitleConfigTest, TheChapterThresholdDecidesBeforeTheLevel) {
    struct Case {
        int chaptersForAds;
        int levelForAds;
        int chapters;
        int level;
        int abTest;
        bool offered;
    };
    // With thresholds 3 and 10, 2 chapters are refused even at level 50, and 3 chapters pass at
    // level 1. The level counts once the chapter threshold is -1: level 10 passes and level 9
    // fails. Group 0 is refused even with no threshold set.
    for (const Case& c : {Case{-1, -1, 0, 1, 1, true}, Case{-1, -1, 0, 1, 0, false}, Case{3, 10, 3, 1, 1, true},
                          Case{3, 10, 2, 50, 1, false}, Case{-1, 10, 0, 10, 1, true}, Case{-1, 10, 9, 9, 1, false}}) {
        Utility::CHAPTERS_FOR_ADS = c.chaptersForAds;
        Utility::LEVEL_FOR_ADS = c.levelForAds;
        EXPECT_EQ(Utility::adOfferAllowed(c.chapters, c.level, c.abTest), c.offered)
            << c.chaptersForAds << " " << c.levelForAds << " " << c.chapters << " " << c.level << " " << c.abTest;
    }
}

}  // namespace
}  // namespace kav
