/*
 * Checks what EventManager sends to three services: analytics, attribution and the crash reporter.
 * The fixture puts recording versions of them into the runtime, so a test calls a static
 * EventManager function and then reads the records. Some results depend on earlier calls, as the
 * premium choice count and the last finished progression carry over from one call to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/player/PlayerBean.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/shell/ShellFixture.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

struct EventManagerTest : ShellFixture, ::testing::Test {
    EventManagerTest() {
        auto owned = std::make_unique<HeldCrashReporter>();
        // The raw pointer is taken before ownership moves to the runtime, and is valid only while
        // the runtime keeps this reporter.
        reporter = owned.get();
        runtime.setCrashReporter(std::move(owned));
        player.id = "P1";
        player.level = 4;
    }

    // Puts in an attribution service that knows every milestone's token.
    RecordingAttribution& attributionWithTokens() {
        // Without these tokens the milestones are not sent at all, so tests that expect them must
        // start here.
        AttributionSettings tokens;
        tokens.aj_episodes_1 = "epi001";
        tokens.aj_episodes_2 = "epi002";
        tokens.aj_episodes_3 = "epi003";
        tokens.aj_premchoices_6 = "prem06";
        tokens.aj_premchoices_7 = "prem07";
        return recordAttribution(runtime, tokens);
    }

    // The reporter also holds other kinds of records; only those marked "analytics" count, in the
    // order they came.
    std::vector<std::string> reporterEvents() const {
        std::vector<std::string> names;
        for (const Json& record : reporter->records)
            if (record["event"] == "analytics") names.push_back(record["name"]);
        return names;
    }

    // Installed by the member initializer, so analytics is already recording when the constructor
    // body runs.
    RecordingAnalytics& analytics = recordAnalytics(runtime);
    HeldCrashReporter* reporter;
    PlayerBean player;
};

TEST_F(EventManagerTest, CustomEventsGetThePlayersIdAndLevelUnlessTheCallerGaveThem) {
    EventManager::logCustomEvent(runtime, player, "shop_tab_opened");
    EventManager::logCustomEvent(runtime, player, "choices", Json{{"level", 9}, {"option", 2}});
    ASSERT_EQ(analytics.events.size(), 2u);
    // The comparison is on text, so the key order matters. The caller's fields come first and only
    // missing ones are added at the end: the level 9 given below survives and just user_id is
    // appended.
    EXPECT_EQ(dumpJson(analytics.events[0].parameters), R"({"user_id":"P1","level":4})");
    EXPECT_EQ(dumpJson(analytics.events[1].parameters), R"({"level":9,"option":2,"user_id":"P1"})");
}

TEST_F(EventManagerTest, AProgressionStartsFromTheLastOneFinishedWithoutItsContinueEnding) {
    EventManager::startProgressionEvent(runtime, "trading");
    // The duration of -1 stands for none, and the finish record then has no such field.
    EventManager::finishProgressionEvent(runtime, "skill_story_a_continue", true, {{"diamonds", 3}}, {}, -1);
    EventManager::startProgressionEvent(runtime, "uplift");
    const auto starts = analytics.recordsOf("progression_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0]["source"], "install");
    // The source comes from the finished progression, less "_continue", and not from "trading",
    // which was started but never finished. Before anything has finished, the source is "install".
    EXPECT_EQ(starts[1]["source"], "skill_story_a");
    EXPECT_EQ(starts[1]["difficulty"], 1);
    const Json finish = analytics.recordsOf("progression_finish").at(0);
    EXPECT_EQ(finish["spent"], (Json{{"diamonds", 3}}));
    EXPECT_FALSE(finish.contains("duration"));
}

TEST_F(EventManagerTest, OnlyTheSixthAndSeventhPremiumChoicesAreMilestones) {
    RecordingAttribution& attribution = attributionWithTokens();
    // Eight choices cover both sides of the two milestones: five before them and one after.
    for (int choice = 1; choice <= 8; ++choice) {
        EventManager::sendPremChoicesEvent(runtime);
        if (choice == 1) {
            EXPECT_EQ(runtime.preferences().getInt(Utility::PREM_CHOICES_COUNT), 1);
        }
    }
    EXPECT_EQ(reporterEvents(), (std::vector<std::string>{"premchoices_6", "premchoices_7"}));
    ASSERT_EQ(attribution.records.size(), 2u);
    EXPECT_EQ(attribution.records[0]["token"], "prem06");
    EXPECT_EQ(attribution.records[1]["token"], "prem07");
}

TEST_F(EventManagerTest, EpisodeMilestonesCoverTheFirstThreeChaptersAndNeedTheirToken) {
    RecordingAttribution& attribution = attributionWithTokens();
    // 0 and 4 lie just outside the range and must add nothing.
    for (int chapters : {0, 1, 2, 3, 4}) EventManager::sendEpisodesEvent(runtime, chapters);
    EXPECT_EQ(reporterEvents(), (std::vector<std::string>{"episode_1", "episode_2", "episode_3"}));
    EXPECT_EQ(attribution.records.size(), 3u);

    // Without the build's tokens neither service hears of them.
    RecordingAttribution& untokened = recordAttribution(runtime);
    // The milestones recorded above would otherwise still be in the list and hide the result.
    reporter->records.clear();
    EventManager::sendEpisodesEvent(runtime, 1);
    // No premium choice was counted earlier in this test, so seven calls do pass the sixth and
    // seventh.
    for (int choice = 1; choice <= 7; ++choice) EventManager::sendPremChoicesEvent(runtime);
    EXPECT_TRUE(reporterEvents().empty());
    EXPECT_TRUE(untokened.records.empty());
}

TEST_F(EventManagerTest, TheUserCardIsUnknownAndAgeOneWhenSkipped) {
    struct Case {
        std::int64_t age;
        int genderCode;
        bool skip;
        const char* gender;
        std::int64_t sentAge;
    };
    // Code 1 gives "female", while 0 and 2 both give "male". Skipping overrides gender and age
    // alike, but an age of 0 that was not skipped is sent as it is.
    for (const Case& c : {Case{25, 1, false, "female", 25}, Case{25, 0, true, "unknown", 1},
                          Case{30, 0, false, "male", 30}, Case{0, 2, false, "male", 0}}) {
        EventManager::setUserProperties(runtime, c.age, c.genderCode, c.skip);
        // Cards pile up over the loop, so the last one belongs to this case.
        const Json card = analytics.recordsOf("user_card").back();
        EXPECT_EQ(card["gender"], c.gender) << c.age << c.genderCode << c.skip;
        EXPECT_EQ(card["age"], c.sentAge);
    }
}

TEST_F(EventManagerTest, APurchaseIsAttributedAsTicketsOrDiamondsByItsProduct) {
    RecordingAttribution& attribution = recordAttribution(runtime);
    // The amount among the callback parameters drops the fraction, 1.7 becoming "1", while the
    // revenue keeps the full price.
    EventManager::appsFlyerPurchase(runtime, 1.7, "USD", "com.velmora.kav.tickets.30", "T1", "shop", "4");
    EventManager::appsFlyerPurchase(runtime, 4.2, "EUR", "com.velmora.kav.starterpack.1", "T2", "shop", "5");
    ASSERT_EQ(attribution.records.size(), 2u);
    EXPECT_EQ(
        dumpJson(attribution.records[0]["callback_parameters"]),
        R"({"content_type":"tickets","amount":"1","placement":"shop","sku":"com.velmora.kav.tickets.30","level":"4"})");
    EXPECT_EQ(attribution.records[0]["revenue"], (Json{{"amount", 1.7}, {"currency", "USD"}}));
    EXPECT_EQ(attribution.records[0]["transaction_id"], "T1");
    // A starter pack is no ticket product, so it counts as diamonds.
    EXPECT_EQ(attribution.records[1]["callback_parameters"]["content_type"], "diamonds");
}

TEST_F(EventManagerTest, ThePaymentFormsSendTheSpentCurrencies) {
    // Five billion does not fit in 32 bits, so the amount must stay 64-bit all the way. Spending
    // is sent as a negative number.
    EventManager::virtualCurrencyPaimentEvent(runtime, "mining", "mining", 1, "cash", 5'000'000'000);
    // The second argument leads in the label, giving "estate_Loft", and the form with several
    // currencies sends one payment for each.
    EventManager::virtualCurrencyPaimentEvent(runtime, "Loft", "estate", 1, {{"cash", 100}, {"diamonds", 2}});
    EXPECT_EQ(analytics.payments, (std::vector<std::string>{"-5000000000 cash mining_mining", "-100 cash estate_Loft",
                                                            "-2 diamonds estate_Loft"}));
}

}  // namespace
}  // namespace kav::test
