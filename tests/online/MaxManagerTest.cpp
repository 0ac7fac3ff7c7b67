#include "online/MaxManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "online/AdDeviceGate.h"
#include "support/AdPlayer.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

// The memory needed depends on the Android version: 1600 MB is enough on 11, while 1900 MB is too
// little on 9. Version 6 is refused even with 8192 MB, and so is -1, so memory cannot make up for
// a version that is too old or negative.
TEST(AdDeviceGateTest, AdsNeedMemoryForTheirAndroidVersion) {
    const struct {
        int memoryMb;
        int version;
        bool allowed;
    } cases[] = {
        {2048, 9, true}, {1900, 9, false}, {1600, 11, true}, {1500, 11, false}, {8192, 6, false}, {8192, -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(adsAllowedOnDevice(c.memoryMb, c.version), c.allowed) << c.memoryMb << " MB, Android " << c.version;
}

struct MaxManagerTest : GameFixture, ::testing::Test {
    MaxManagerTest() : analytics(recordAnalytics(runtime)) {}

    MaxManager& manager() { return *MaxManager::Instance; }
    // Counts loads asked for, filled or failed, which is why the back-off test can follow it
    // through seven failures.
    int loads() { return ads.network().loadsAsked(); }
    std::vector<RecordingAnalytics::Event> eventsNamed(const std::string& name) const {
        std::vector<RecordingAnalytics::Event> found;
        for (const auto& event : analytics.events)
            if (event.name == name) found.push_back(event);
        return found;
    }

    RecordingAnalytics& analytics;
    AdPlayer ads{runtime, driver};
};

TEST_F(MaxManagerTest, AGatedDeviceNeitherLoadsNorShowsAds) {
    // Set before the start, so the manager meets this device when it first decides. The version
    // has to be what refuses it, since even 8192 MB is refused on Android 6.
    runtime.setDevice({.operatingSystem = "Android OS 6.0.1 / API-23", .systemMemorySize = 4096});
    startGame();
    ASSERT_TRUE(homeShown);
    // Forty seconds is past the thirty after which an allowed device loads its first ad, so a
    // count of zero is not just an early look.
    driver.advance(40);
    EXPECT_FALSE(manager().adsAllowed);
    EXPECT_FALSE(manager().isInitialized()) << "the ad service is not even started";
    EXPECT_EQ(loads(), 0);
    EXPECT_FALSE(game().maxManager().IsRewardedAdReady(RVAdUnits::MESSAGE_RV));
}

TEST_F(MaxManagerTest, TheFirstAdLoadsAfterThirtySecondsAndFailedLoadsBackOff) {
    startGame();
    ASSERT_TRUE(homeShown);
    // Loads one to seven fail and the eighth fills. The wait doubles from 2 seconds and stops
    // growing at 64, hence two waits of 64 at the end of the list.
    ads.network().failNextLoads(7);
    driver.advance(29);
    EXPECT_EQ(loads(), 0);
    ASSERT_TRUE(driver.framesUntil([&] { return loads() == 1; }));
    // Each retry waits from the failure's answer, a frame after its load.
    for (const double delay : {2, 4, 8, 16, 32, 64, 64}) {
        SCOPED_TRACE(delay);
        const int before = loads();
        const double loadedAt = runtime.clock().now();
        ASSERT_TRUE(driver.framesUntil([&] { return loads() == before + 1; }));
        EXPECT_NEAR(runtime.clock().now() - loadedAt, delay, 0.05);
    }
    // The load is counted when it is asked for; its answer, which resets the attempt counter,
    // needs one more frame.
    driver.frames(1);
    EXPECT_EQ(manager().rewardedRetryAttempt, 0) << "the eighth load filled";
    EXPECT_TRUE(game().maxManager().IsRewardedAdReady(RVAdUnits::SHOP_RV));
}

TEST_F(MaxManagerTest, TheAdEventsNameWhoAskedAndWhereAndTheRewardGoesOnlyToAShownScreen) {
    startGame();
    ASSERT_TRUE(homeShown);
    // An event names the placement only together with a story's ad unit. Without a unit both tags
    // are left out, and the hub's unit is named alone; in both of these cases the placement flag
    // outlives the ad.
    const struct Case {
        const char* name;
        const char* adUnit;  // null: no tag
        const char* placement;
        Json named;          // the parameters of the opened and completed events
        bool placementKept;
    } cases[] = {
        {"untagged", nullptr, "story_x_1_start", Json::object(), true},
        {"a story's offer", "chapter_finish", "story_x_1_start",
         {{"ad_unit", "chapter_finish"}, {"placement", "story_x_1_start"}}, false},
        {"the hub's chance, hub closed", "uplift_chance", "story_x_1_start", {{"ad_unit", "uplift_chance"}}, true},
    };
    // The analytics helper ends every event with the player's id and level.
    const auto withPlayer = [this](Json parameters) {
        parameters["user_id"] = game().currentPlayer.id;
        parameters["level"] = game().currentPlayer.level;
        return parameters;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each round so that exactly one opened and one completed event can be
        // expected. The impression checks after the loop therefore see the last round's ad only.
        analytics.events.clear();
        ads.load();
        // The unit flag must be gone after each ad, or the next one would be reported under the
        // wrong asker. A placement flag left standing is simply overwritten by the next round.
        if (c.adUnit) game().addOrUpdateFlag(AD_UNIT, std::string(c.adUnit));
        game().addOrUpdateFlag(AD_PLACEMENT, std::string(c.placement));
        game().maxManager().ShowRewardedAd(RVAdUnits::MESSAGE_RV);
        ASSERT_TRUE(ads.watchToEnd());
        const auto opened = eventsNamed("rewarded_ad_opened");
        const auto completed = eventsNamed("rewarded_ad_completed");
        ASSERT_EQ(opened.size(), 1u);
        ASSERT_EQ(completed.size(), 1u);
        EXPECT_EQ(opened[0].parameters, withPlayer(c.named));
        EXPECT_EQ(completed[0].parameters, withPlayer(c.named));
        EXPECT_FALSE(game().isFlagOn(AD_UNIT));
        EXPECT_EQ(game().isFlagOn(AD_PLACEMENT), c.placementKept);
    }
    EXPECT_EQ(server().callCount("addOneDailyChanceViaRV"), 0) << "the closed hub got nothing";

    const Json impression = {{"ad_platform", "AppLovin"},
                             {"ad_source", StandInRewardedAds::networkName},
                             {"ad_unit_name", ""},
                             {"ad_format", "REWARDED"},
                             {"ad_placement", ""},
                             {"value", StandInRewardedAds::revenuePerAd},
                             {"currency", "USD"}};
    for (const char* name : {"ad_impression", "custom_ad_impression"}) {
        const auto sent = eventsNamed(name);
        ASSERT_EQ(sent.size(), 1u) << name;
        EXPECT_EQ(sent[0].parameters.dump(), withPlayer(impression).dump()) << name << ": the seven parameters in order";
    }
}

}  // namespace
}  // namespace kav::test
