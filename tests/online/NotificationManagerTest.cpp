/*
 * Checks which local reminders are pending after the player leaves the game, returns, or quits,
 * and what opening the game from a reminder does. The fixture fixes the wall clock and the install
 * time before the game starts; the tests then alternate between leaving, which schedules, and
 * coming back, which cancels. What the manager remembers between absences sits in preferences as
 * text, so the tests can read it or plant unreadable values there. The last two tests cover the
 * data a notification carries, from its parsing to the deep link that consumes it.
 */
#include "online/NotificationManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/UtilityValues.h"
#include "online/MobileNotificationManager.h"
#include "support/LogCapture.h"

namespace kav::test {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kDay = 86400;

// The defaulted comparison orders by delay and then by data, which is what the multiset needs. The
// text is not part of it, so tests that care about the wording ask for it separately.
struct Reminder {
    std::int64_t delay;
    std::string data;
    auto operator<=>(const Reminder&) const = default;
};

struct NotificationManagerTest : GameFixture, ::testing::Test {
    NotificationManagerTest() {
        // A known day, and a clock eight hours ahead of UTC: reminders count in local seconds.
        wallClock->advance(std::chrono::sys_days(std::chrono::year_month_day(2026y / 3 / 9)).time_since_epoch());
        // The offset comes before the install time, which is computed from the local clock. Ten
        // minutes since the install puts the player inside the first day, where the extra pair of
        // reminders applies.
        wallClock->setOffset(8h);
        installedAgo(10min);
        startGame();
    }

    // Seconds since the epoch as the local clock shows them, so 28800 more than UTC here. Stored
    // times use this count, while a notification's fire time is compared with UTC.
    std::int64_t localNow() const {
        return std::chrono::duration_cast<std::chrono::seconds>(wallClock->localNow().time_since_epoch()).count();
    }
    // Can be called again in mid-test to change the player's age; the next departure goes by the
    // new value.
    void installedAgo(std::chrono::seconds ago) {
        runtime.preferences().setString(Utility::INSTALL_TIMESTAMP, std::to_string(localNow() - ago.count()));
    }
    // The app goes to the background.
    void leave() { runtime.setPaused(true); }
    // The app comes back after `away`; a long absence restarts the game, which logs in again.
    void comeBack(std::chrono::seconds away) {
        wallClock->advance(away);
        runtime.setPaused(false);
        driver.frames(2);
        // Waiting for the home panel covers the long absences, after which the game has to start
        // and log in again. A failed assertion here ends only this helper, not the calling test.
        ASSERT_TRUE(driver.framesUntil([this] { return home(); }));
    }
    // Delays are measured from the present wall clock, so the list has to be read before time
    // moves on to give round numbers such as 1200. A multiset keeps duplicates, so a reminder
    // scheduled twice would fail the comparison.
    std::multiset<Reminder> pending() {
        std::multiset<Reminder> reminders;
        for (const LocalNotification& entry : runtime.notifications().pending()) {
            EXPECT_EQ(entry.title, "") << "reminders carry only a text";
            EXPECT_EQ(entry.channelId, "default");
            const auto delay = std::chrono::duration_cast<std::chrono::seconds>(entry.fireTime - wallClock->utcNow());
            reminders.insert({delay.count(), entry.intentData});
        }
        return reminders;
    }
    // The text of the reminder due `delay` seconds from now.
    std::string textIn(std::int64_t delay) {
        // Matches the delay exactly and gives an empty string when nothing is due at that moment.
        for (const LocalNotification& entry : runtime.notifications().pending())
            if (entry.fireTime - wallClock->utcNow() == std::chrono::seconds(delay)) return entry.text;
        return {};
    }
    std::string stored(const char* key) { return runtime.preferences().getString(key); }
};

// The reminders that every departure schedules, unless they are turned off or a gift was just used
// up by a long absence. The data is compared as text, so even the space after the colon counts.
const std::multiset<Reminder> kAbsences = {{2 * kDay, ""},
                                           {3 * kDay, ""},
                                           {7 * kDay, R"({"gem_reward": "20"})"},
                                           {14 * kDay, R"({"gem_reward": "30"})"},
                                           {30 * kDay, R"({"gem_reward": "40"})"},
                                           {90 * kDay, R"({"gem_reward": "50"})"}};

// Takes the set by value, so the shared constant stays as it is.
std::multiset<Reminder> with(std::multiset<Reminder> reminders, std::initializer_list<Reminder> more) {
    reminders.insert(more);
    return reminders;
}

TEST_F(NotificationManagerTest, TheFirstDaysPairIsScheduledUntilTheFirstReminderHadTimeToFire) {
    ASSERT_TRUE(homeShown);
    leave();
    // Both keys of the pair hold the moment of departure in local seconds, not the moment the
    // reminders are due.
    const std::string departure = std::to_string(localNow());
    EXPECT_EQ(pending(), with(kAbsences, {{1200, ""}, {2400, R"({"open_featured": "1"})"}, {kDay, ""}}));
    EXPECT_EQ(stored(NotificationManager::DAY_01_NOTIF), departure);
    EXPECT_EQ(stored(NotificationManager::DAY_02_NOTIF), departure);
    const auto& texts = runtime.notifications().pending();
    EXPECT_EQ(texts.front().text,
              "Pick up where you left off and discover where this success adventure goes \u23EF\U0001F680");

    // 25 minutes are 1500 seconds, past the first reminder at 1200 but short of the second at
    // 2400. Both keys still turn to RECEIVED, so the next departure leaves the pair out although
    // the install is only 35 minutes old.
    comeBack(25min);
    EXPECT_TRUE(pending().empty()) << "a return cancels what was pending";
    EXPECT_EQ(stored(NotificationManager::DAY_01_NOTIF), "RECEIVED");
    EXPECT_EQ(stored(NotificationManager::DAY_02_NOTIF), "RECEIVED");
    leave();
    EXPECT_EQ(pending(), with(kAbsences, {{kDay, ""}}));

    // After the first day the pair's keys are gone at every start and departure.
    comeBack(2 * 3600s);
    // The absences so far add up to less than three hours, so the install time is moved back to
    // one second past the first day.
    installedAgo(std::chrono::seconds(kDay + 1));
    leave();
    EXPECT_FALSE(runtime.preferences().has(NotificationManager::DAY_01_NOTIF));
    EXPECT_EQ(pending(), with(kAbsences, {{kDay, ""}}));
}

TEST_F(NotificationManagerTest, ADayAwayTurnsTheDailyTextAndALongAbsenceEndsItsGift) {
    // Two days after the install the pair is out of play, which leaves the daily reminder as the
    // only one beside the absences.
    installedAgo(std::chrono::seconds(2 * kDay));
    leave();
    EXPECT_EQ(pending(), with(kAbsences, {{kDay, ""}}));
    EXPECT_EQ(textIn(kDay), "Are you willing to take the risk and see what the outcomes of your choices will be?");

    // 30 hours is more than one day and less than two, so only the daily reminder came due. The
    // stored value joins a counter and the local time of the return, and the next daily reminder
    // carries the mining link.
    comeBack(30h);
    EXPECT_EQ(stored(NotificationManager::INACTIF_PLAYER_NOTIF), "1_" + std::to_string(localNow()));
    leave();
    EXPECT_EQ(pending(), with(kAbsences, {{kDay, R"({"open_mining": "1"})"}}));

    // Eight days away: the 7-day gift is not scheduled again, the others are; the daily text turns again.
    comeBack(std::chrono::seconds(8 * kDay));
    // The part before the underscore is the gift that was reached, in days. The 2-day and 3-day
    // reminders came due as well, but only the gift is dropped from the next schedule.
    EXPECT_EQ(stored(NotificationManager::LONG_INACTIF_PLAYER_NOTIF), "7_" + std::to_string(localNow()));
    leave();
    auto withoutSeven = kAbsences;
    withoutSeven.erase(Reminder{7 * kDay, R"({"gem_reward": "20"})"});
    EXPECT_EQ(pending(), with(withoutSeven, {{kDay, ""}}));
    EXPECT_EQ(textIn(kDay), "Your daily rewards are now available. Don't forget to collect them!");
}

TEST_F(NotificationManagerTest, RemindersTurnedOffOrRefusedScheduleNothingAndAStartStillCancels) {
    for (const int setting : {0, -1}) {
        runtime.preferences().setInt(Utility::NOTIFS_ON, setting);
        leave();
        EXPECT_TRUE(pending().empty()) << setting;
        // Put straight into the notification service, past the manager, so that the return has
        // something to cancel even though the departure scheduled nothing.
        runtime.notifications().schedule("default", 60s, "", "left from before", "");
        comeBack(5s);
        EXPECT_TRUE(pending().empty()) << setting;
    }
}

TEST_F(NotificationManagerTest, AStoredTimeThatIsNoNumberReadsAsItsDefaultAndTheOthersStillRun) {
    Preferences& preferences = runtime.preferences();
    preferences.setString(NotificationManager::DAY_01_NOTIF, "soon");
    // Here the counter can be read and the time cannot; in the next value neither part can. The
    // full first-day schedule below shows that none of the three stops the rest.
    preferences.setString(NotificationManager::INACTIF_PLAYER_NOTIF, "1_yesterday");
    preferences.setString(NotificationManager::LONG_INACTIF_PLAYER_NOTIF, "x_y");
    comeBack(5s);
    leave();
    EXPECT_EQ(pending(), with(kAbsences, {{1200, ""}, {2400, R"({"open_featured": "1"})"}, {kDay, ""}}));

    preferences.setString(Utility::INSTALL_TIMESTAMP, "not a time");
    comeBack(5s);
    leave();
    EXPECT_EQ(pending(), with(kAbsences, {{kDay, ""}})) << "an unreadable install time is long past";
}

TEST_F(NotificationManagerTest, TheQuitSchedulesAsALeaveDoes) {
    installedAgo(std::chrono::seconds(2 * kDay));
    // No pause comes first, so the quit itself has to do the scheduling.
    runtime.quitApplication();
    EXPECT_EQ(pending(), with(kAbsences, {{kDay, ""}}));
    const std::string list = *readFile(folder.path() / "notifications.txt");
    // The escape takes exactly eight hex digits, so the string holds a gem sign followed by the
    // number 50.
    EXPECT_NE(list.find("Collect \U0001F48E50 and discover"), std::string::npos);
    EXPECT_NE(list.find(R"(data: {"gem_reward": "50"})"), std::string::npos);
    EXPECT_NE(list.find("kav --open-notification"), std::string::npos);
}

TEST_F(NotificationManagerTest, TheSecondReminderNamesTheFirstFeaturedStory) {
    std::string data;
    // A reference into the live player record, so the edits below change what the manager reads.
    auto& featured = game().currentPlayer.storiesFeaturedCover;
    ASSERT_FALSE(featured.empty());
    const StoryState* state = stateOf(game().currentPlayer, featured.front().storyId);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(NotificationManager::Instance->secondDayZeroNotificationText(data),
              "Are you ready for your next interactive adventure? Try " + state->storyTitle + " today.");
    EXPECT_EQ(data, R"({"open_featured": "1"})");
    // A featured story without a state in the record gets the general wording, just as an empty
    // list does.
    featured.front().storyId = "STORY_B_NOT_IN_THE_RECORD";
    EXPECT_EQ(NotificationManager::Instance->secondDayZeroNotificationText(data),
              "Are you ready for your next interactive adventure? Try a new story today.");
    featured.clear();
    EXPECT_EQ(NotificationManager::Instance->secondDayZeroNotificationText(data),
              "Are you ready for your next interactive adventure? Try a new story today.");
}

// As `kav --open-notification DATA` starts: the known entries reach the deep links, the others are left out.
TEST(NotificationOpeningTest, AStartFromANotificationFollowsItsKnownData) {
    GameFixture fixture;
    // Has to be set before the scene is built, because the start is what reads it. That is why
    // this test makes its own fixture instead of using one that has already started the game.
    fixture.runtime.notifications().setOpenedWith(R"({"open_investment": "1", "open_path": "../../etc"})");
    LogCapture log;
    fixture.runtime.scene().build();
    EXPECT_TRUE(fixture.driver.framesUntil(
        [&] { return GameManager::Instance && fixture.game().currentPrefabType == PrefabType::INVESTMENTS; }));
    EXPECT_TRUE(log.contains("the notification's data entry \"open_path\" was left out"));
    EXPECT_TRUE(!Utility::notificationData || Utility::notificationData->empty()) << "the deep link used it up";
}

TEST(NotificationDataTest, OnlyTheKnownKeysWithTextsAreTaken) {
    // In the third case an unknown key and a gem reward given as a number are dropped one by one,
    // and the valid entry beside them is kept. Data that is not a JSON object gives nothing.
    const struct {
        std::string data;
        std::map<std::string, std::string> taken;
    } cases[] = {
        {R"({"open_mining": "1"})", {{"open_mining", "1"}}},
        {R"({"gem_reward": "20", "open_story": "STORY_B_LIGHTHOUSE"})",
         {{"gem_reward", "20"}, {"open_story", "STORY_B_LIGHTHOUSE"}}},
        {R"({"open_shop": "1", "gem_reward": 500, "open_featured": "1"})", {{"open_featured", "1"}}},
        {R"(["open_mining"])", {}},
        {"open_mining", {}},
    };
    LogCapture quiet;
    for (const auto& entry : cases) {
        // The data is shared by the whole process: each case must start without the previous one's
        // entries, and the reset after the loop keeps them from later tests.
        Utility::notificationData.reset();
        takeNotificationData(entry.data);
        EXPECT_EQ(Utility::notificationData.value_or(std::map<std::string, std::string>{}), entry.taken)
            << entry.data;
    }
    Utility::notificationData.reset();
}

}  // namespace
}  // namespace kav::test
