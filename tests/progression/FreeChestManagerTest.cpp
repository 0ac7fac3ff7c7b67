/*
 * Covers the free chest's countdown, from the formatting of the remaining time to the claim with
 * the backend and the new countdown that follows it. The panel and the library corner both show
 * the state of the timer named "chestTime", and CHEST_READY marks a chest that can be collected.
 * Tests that need a waiting chest therefore clear the flag before they start a countdown. The text
 * and button helpers read nodes inside the panel, so open() has to run before them.
 */
#include "progression/FreeChestManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav::test {
namespace {

constexpr const char* kCorner = "Game/MainPanel/LibraryPanel/FreeChest";
constexpr const char* kCard = "Game/MainPanel/LibraryPanel/FreeChestPanel/Card";

TEST(FreeChestTimeTest, ShowsWholeHoursAndTwoDigitMinutes) {
    struct Case {
        std::int64_t ms;
        const char* shown;
    };
    // The time is cut down to whole minutes, never rounded up: 5 h 7 min 59.999 s shows as 5h
    // 07min, and 999 ms as zero. Hours are not turned into days, so 90000000 ms reads 25h 00min.
    for (const Case& c : {Case{61000, "0h 01min"}, Case{3600000, "1h 00min"}, Case{90000000, "25h 00min"},
                          Case{5 * 3600000 + 7 * 60000 + 59999, "5h 07min"}, Case{999, "0h 00min"}})
        EXPECT_EQ(freeChestTime(c.ms), c.shown) << c.ms;
}

struct FreeChestManagerTest : GameFixture, ::testing::Test {
    // The start is checked here and not in a constructor, because ASSERT macros return from the
    // function and can't be used in a constructor.
    void SetUp() override {
        startGame();
        ASSERT_TRUE(homeShown);
    }
    std::string text(const char* child) { return driver.find(std::string(kCard) + "/" + child)->get<Text>()->text; }
    Button& collect() { return *driver.find(std::string(kCard) + "/Collect")->get<Button>(); }
    void open() {
        ASSERT_EQ(driver.tap(kCorner), TapResult::Tapped);
        driver.frames(2);
    }
};

TEST_F(FreeChestManagerTest, WithoutATimerTheChestIsReadyAtOnce) {
    // A missing timer entry must count as ready, not as a chest that waits forever.
    game().timerSet.erase("chestTime");
    open();
    EXPECT_EQ(text("Description"), "Your free chest is ready!");
    EXPECT_FALSE(driver.visible(std::string(kCard) + "/Timer"));
    EXPECT_TRUE(collect().interactable);
}

TEST_F(FreeChestManagerTest, CountsDownOnceAMinuteWithTheButtonDisabledThenTurnsReady) {
    game().deleteFlag(CHEST_READY);  // as a claim leaves it
    // 60 minutes and 30 seconds. The label drops to 59 minutes soon after 30 seconds and to 58
    // soon after 90, so the 95 steps below see exactly three texts.
    game().countDownChestRewardTimer(3600000 + 30000);
    open();
    EXPECT_EQ(text("Description"), "Your free chest is almost ready");
    EXPECT_FALSE(collect().interactable);
    std::vector<std::string> shown{text("Timer/Label")};
    for (int second = 0; second < 95; ++second) {
        driver.advance(1.0);
        if (text("Timer/Label") != shown.back()) shown.push_back(text("Timer/Label"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1h 00min", "0h 59min", "0h 58min"}));
    EXPECT_EQ(driver.find(std::string(kCorner) + "/Time")->get<Text>()->text, "0h 58min") << "the library's corner";

    // Starting a countdown again replaces the running one, so the chest is ready within the next
    // three seconds and not in 58 minutes.
    game().countDownChestRewardTimer(2000);
    driver.advance(3.0);
    EXPECT_EQ(text("Description"), "Your free chest is ready!");
    EXPECT_TRUE(collect().interactable);
    EXPECT_TRUE(driver.visible(std::string(kCorner) + "/ChestButton"));
}

TEST_F(FreeChestManagerTest, OnlyTheReadyChestIsClaimedWithTheBackend) {
    game().deleteFlag(CHEST_READY);
    game().countDownChestRewardTimer(5000);
    open();
    // The result of this tap is not checked, because the button is disabled; the call count shows
    // that nothing was claimed.
    driver.tap(std::string(kCard) + "/Collect");
    driver.frames(2);
    EXPECT_EQ(server().callCount("getChestReward"), 0) << "a waiting chest";
    // Six seconds outlast the countdown of five, so the same button now works.
    driver.advance(6.0);
    ASSERT_EQ(driver.tap(std::string(kCard) + "/Collect"), TapResult::Tapped);
    driver.frames(3);
    EXPECT_EQ(server().callCount("getChestReward"), 1);
}

TEST_F(FreeChestManagerTest, AClaimedChestCountsDownAgainOnceItsScreenCloses) {
    game().countDownChestRewardTimer(0);
    open();
    ASSERT_EQ(driver.tap(std::string(kCard) + "/Collect"), TapResult::Tapped);
    // Two waits are needed: the reward screen appears some frames after the tap, and the panel's
    // state is read once that screen has gone.
    ASSERT_TRUE(driver.framesUntil([this] { return driver.find("Game/ChestReward") != nullptr; }));
    ASSERT_TRUE(driver.framesUntil([this] { return driver.find("Game/ChestReward") == nullptr; }));
    driver.frames(2);
    EXPECT_FALSE(game().isFlagOn(CHEST_READY));
    EXPECT_EQ(text("Description"), "Your free chest is almost ready");
    EXPECT_TRUE(driver.visible(std::string(kCard) + "/Timer"));
    // Compared with the live timer, so the test does not depend on how long the new countdown is.
    EXPECT_EQ(text("Timer/Label"), freeChestTime(game().timerSet["chestTime"]));
    EXPECT_FALSE(collect().interactable);
}

}  // namespace
}  // namespace kav::test
