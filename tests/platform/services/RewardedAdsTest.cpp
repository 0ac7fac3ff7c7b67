#include "platform/services/RewardedAds.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

namespace kav::test {
namespace {

struct RewardedAdsTest : ::testing::Test {
    RewardedAdEvents recorded() {
        return {.onRewarded = [this] { log += "reward;"; },
                .onHidden = [this] { log += "hidden;"; },
                .onDisplayFailed = [this](const std::string& error) { log += "failed " + error + ";"; }};
    }

    StandInRewardedAds ads;
    std::string log;
};

TEST_F(RewardedAdsTest, TheAdOnScreenEndsTheWayTheTestSays) {
    struct Case {
        const char* name;
        bool (*end)(StandInRewardedAds&);
        const char* heard;
    };
    const Case cases[] = {
        {"watched", [](StandInRewardedAds& a) { return a.finish(true); }, "reward;hidden;"},
        {"closed early", [](StandInRewardedAds& a) { return a.finish(false); }, "hidden;"},
        {"display failed", [](StandInRewardedAds& a) { return a.failToShow("no fill"); }, "failed no fill;"},
    };
    ads.setReady(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        ads.ShowRewardedAd(RVAdUnits::MESSAGE_RV, recorded());
        EXPECT_TRUE(ads.showing());
        EXPECT_EQ(log, "") << "nothing is heard while the ad plays";
        EXPECT_TRUE(c.end(ads));
        EXPECT_EQ(log, c.heard);
        EXPECT_FALSE(c.end(ads)) << "an ad ends once";
        EXPECT_EQ(log, c.heard);
    }
    EXPECT_EQ(ads.shown().size(), 3u);
}

TEST_F(RewardedAdsTest, NotReadyUntilToldAndAnAdThatIsNotReadyFailsToShow) {
    EXPECT_FALSE(ads.IsRewardedAdReady(RVAdUnits::SHOP_RV));
    LogCapture logs;
    ads.ShowRewardedAd(RVAdUnits::SHOP_RV, recorded());
    EXPECT_EQ(log, "failed Ad not ready;");
    EXPECT_TRUE(logs.contains("Ad not ready"));
    EXPECT_FALSE(ads.showing());
    EXPECT_TRUE(ads.shown().empty());
    ads.setReady(true);
    EXPECT_TRUE(ads.IsRewardedAdReady(RVAdUnits::SHOP_RV));
}

}  // namespace
}  // namespace kav::test
