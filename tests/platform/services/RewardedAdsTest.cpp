#include "platform/services/RewardedAds.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/shell/ShellFixture.h"
#include "support/AdPlayer.h"

namespace kav::test {
namespace {

constexpr const char* kUnit = "0123456789abcdef";

// Writes down what the network tells, in order.
struct Recorder final : RewardedAdListener {
    void onRewardedAdLoaded(const std::string&, const AdInfo&) override { log += "loaded;"; }
    void onRewardedAdLoadFailed(const std::string&, const std::string& code) override { log += "load " + code + ";"; }
    void onRewardedAdDisplayFailed(const std::string&, const std::string& code, const AdInfo&) override {
        log += "show " + code + ";";
    }
    void onRewardedAdDisplayed(const std::string&, const AdInfo&) override { log += "displayed;"; }
    void onRewardedAdClicked(const std::string&, const AdInfo&) override { log += "clicked;"; }
    void onRewardedAdHidden(const std::string&, const AdInfo&) override { log += "hidden;"; }
    void onRewardedAdReceivedReward(const std::string&, const AdReward&, const AdInfo&) override { log += "reward;"; }
    void onRewardedAdRevenuePaid(const std::string& unit, const AdInfo& info) override {
        log += "revenue;";
        paidUnit = unit;
        paid = info;
    }
    std::string log;
    std::string paidUnit;
    AdInfo paid;
};

struct RewardedAdsTest : ShellFixture, ::testing::Test {
    RewardedAdsTest() { network().setListener(&heard); }
    // The network is cut off from the recorder here because members are destroyed only after this
    // body has run, so no callback can reach a recorder that is already gone.
    ~RewardedAdsTest() override { network().setListener(nullptr); }
    StandInRewardedAds& network() { return player.network(); }
    // The frame after the request lets its outcome arrive, so the log already holds "loaded;" or
    // the failure when this returns.
    void load() {
        network().loadRewardedAd(kUnit);
        driver.frames(1);
    }

    Recorder heard;
    AdPlayer player{runtime, driver};
};

TEST_F(RewardedAdsTest, TheVideoTellsTheNetworkHowItEnded) {
    struct Case {
        const char* name;
        // A plain function pointer holds only lambdas without captures, which is why the fixture
        // is passed in as an argument.
        void (*end)(RewardedAdsTest&);
        const char* told;
    };
    const Case cases[] = {
        {"watched to the end", [](RewardedAdsTest& t) { t.player.watchToEnd(); }, "displayed;revenue;reward;hidden;"},
        {"closed early", [](RewardedAdsTest& t) { t.player.close(); }, "displayed;revenue;hidden;"},
        {"taken away with the scene",
         [](RewardedAdsTest& t) {
             // Destroying the node bypasses the player's own controls, yet the network must still
             // hear "hidden;" and no reward.
             t.runtime.scene().find(adVideoPath)->destroy();
             t.driver.frames(2);
         },
         "displayed;revenue;hidden;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        // Drops the "loaded;" that load() has just caused, so the comparisons below start at the
        // show.
        heard.log.clear();
        network().showRewardedAd(kUnit);
        EXPECT_FALSE(network().isRewardedAdReady(kUnit)) << "a loaded ad plays once";
        // Stops half a second short of the end, where a reward given too early would already be in
        // the log.
        driver.advance(adVideoSeconds - 0.5);
        EXPECT_TRUE(player.showing());
        EXPECT_EQ(heard.log, "displayed;revenue;") << "no reward before the video's end";
        c.end(*this);
        EXPECT_FALSE(player.showing());
        EXPECT_EQ(heard.log, c.told);
    }
    // One fixture serves all three cases, so the count adds up over the loop.
    EXPECT_EQ(network().adsShown(), 3);
    EXPECT_EQ(heard.paidUnit, kUnit);
    EXPECT_EQ(heard.paid.networkName, StandInRewardedAds::networkName);
    EXPECT_EQ(heard.paid.revenue, StandInRewardedAds::revenuePerAd);
}

TEST_F(RewardedAdsTest, LoadsFillUnlessToldToFailAndAnAdNotLoadedFailsToShow) {
    network().showRewardedAd(kUnit);
    driver.frames(1);
    EXPECT_EQ(heard.log, "show AD_NOT_READY;");
    EXPECT_FALSE(player.showing());

    heard.log.clear();
    // The counter covers two loads, so of the three requests below the third one fills.
    network().failNextLoads(2);
    for (int i = 0; i < 3; ++i) load();
    EXPECT_EQ(heard.log, "load NO_FILL;load NO_FILL;loaded;");
    EXPECT_TRUE(network().isRewardedAdReady(kUnit));

    heard.log.clear();
    // The ad is ready at this point, so the failure comes from this order and not from a missing
    // load.
    network().failNextShow("INTERNAL_ERROR");
    network().showRewardedAd(kUnit);
    driver.frames(1);
    EXPECT_EQ(heard.log, "show INTERNAL_ERROR;");
    EXPECT_FALSE(player.showing());
    EXPECT_EQ(network().adsShown(), 0);
}

}  // namespace
}  // namespace kav::test
