/*
 * Runs the whole game through start-up, pause and resume, the back key and the popups, and checks
 * the game manager, the visible nodes and the stored preferences. What start-up has to find, such
 * as the screen size, is set before startGame; the rest comes after it, because game()
 * dereferences the manager without a check. Taps and keys go through the driver, and the tests run
 * frames where a change needs them to show.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/UtilityValues.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav::test {
namespace {

using namespace std::chrono_literals;

struct GameManagerTest : GameFixture, ::testing::Test {};

TEST_F(GameManagerTest, LogsInAndShowsTheLibrary) {
    startGame();
    ASSERT_TRUE(homeShown);
    EXPECT_EQ(runtime.frameLoop().targetFrameRate(), 60);
    EXPECT_TRUE(driver.visible("Game/MainPanel/LibraryPanel/Lists/Content/New/Covers/Cells/STORY_B_LIGHTHOUSE"));
    EXPECT_FALSE(driver.visible("Game/SplashPanel"));
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
    // A new player's balances, as the backend made them.
    EXPECT_EQ(driver.text("Game/TopBar/Cash/Value"), "5000");
    EXPECT_EQ(driver.text("Game/TopBar/Gems/Value"), "20");
    EXPECT_EQ(driver.text("Game/TopBar/Tickets/Value"), "3");
    EXPECT_EQ(game().ppath, folder.path() / "persistent");
    EXPECT_TRUE(std::filesystem::is_directory(game().ppath));
}

TEST_F(GameManagerTest, TheLeaderboardMarkShowsOnlyWhenUnlockedIsOne) {
    // Each value gets a game of its own, because the preference must be in place before that game
    // starts. 0 leaves the preference unwritten, and 2 shows that the mark needs exactly 1, not
    // just a value above zero.
    for (const int stored : {0, 1, 2}) {
        GameFixture fresh;
        if (stored != 0) fresh.runtime.preferences().setInt(Utility::LEADERBOARD_UNLOCKED, stored);
        fresh.startGame();
        EXPECT_EQ(fresh.driver.visible("Game/TopBar/Trophee/NewMark"), stored == 1) << stored;
    }
}

TEST_F(GameManagerTest, AVeryLongScreenMatchesBetweenWidthAndHeight) {
    // 2700 / 1080 gives a ratio of 2.5. The size is set before the start, so the game comes up on
    // this screen.
    runtime.scene().canvas().screen = {1080, 2700};
    startGame();
    EXPECT_EQ(game().resolutionType, ScreenResolutionType::SUPER_COMPACT);
    EXPECT_FLOAT_EQ(runtime.scene().canvas().matchWidthOrHeight, 0.7f);
}

TEST_F(GameManagerTest, ResumeTakesTheWholeSecondsAwayOffEveryTimer) {
    startGame();
    // Drops the timers left by start-up, so the test begins from the two it sets itself.
    game().timerSet.clear();
    game().setTicketRecharge(-1);
    game().countDownChestRewardTimer(11000);
    // The timers are not reset between the cases, so each expected value builds on the one before.
    // 2900 ms away counts as 2 whole seconds and leaves 8000, the clock set back by 5000 ms keeps
    // 8000, and 1000 ms more leaves 7000.
    struct Case {
        std::chrono::milliseconds away;
        std::int64_t chestAfter;
    };
    // The clock set back changes nothing.
    for (const Case& c : {Case{2900ms, 8000}, Case{-5000ms, 8000}, Case{1000ms, 7000}}) {
        runtime.setPaused(true);
        // Only the wall clock moves, and no frame runs between pausing and reading the timers, so
        // the change comes from the resume itself.
        wallClock->advance(c.away);
        runtime.setPaused(false);
        EXPECT_EQ(game().timerSet["chestTime"], c.chestAfter) << c.away.count();
    }
    EXPECT_EQ(game().timerSet["remainingSecondsToRecharge"], -1 - 2000 - 1000) << "the -1 marker is caught up too";
}

TEST_F(GameManagerTest, MoreThanTheInactivityDelayAwayReloadsTheGame) {
    startGame();
    // The flag marks this game manager: it is still on while the same manager lives, and gone once
    // a reload has made a new one.
    game().addOrUpdateFlag(FROM_THIS_LIFE, true);
    runtime.setPaused(true);
    wallClock->advance(600s);
    runtime.setPaused(false);
    driver.frames(2);
    EXPECT_TRUE(game().isFlagOn(FROM_THIS_LIFE)) << "exactly 600 s away keeps the game";

    runtime.setPaused(true);
    // One second past the limit. The 600 s above is the last value that keeps the game, so the
    // pair pins the comparison as strictly greater.
    wallClock->advance(601s);
    runtime.setPaused(false);
    driver.frames(3);
    // Asserted before game() is used again, which would otherwise dereference a null pointer if
    // the reload had left no manager.
    ASSERT_NE(GameManager::Instance, nullptr);
    EXPECT_FALSE(game().isFlagOn(FROM_THIS_LIFE));
    EXPECT_TRUE(driver.framesUntil([this] { return home(); })) << "a reload logs in again and routes home";
}

TEST_F(GameManagerTest, TheBackKeyReturnsFromAMiniGameAndElseAsksToQuit) {
    // A bare node is enough here, since the test looks at the current panel type and not at what
    // the panel holds.
    runtime.prefabs().add("InvestmentsPanel",
                          [](Node& parent) -> Node& { return parent.addChild("InvestmentsPanel"); });
    startGame();
    game().currentPrefabType = PrefabType::CRYPTOMINING;
    driver.back();
    driver.frames(1);
    EXPECT_EQ(game().currentPrefabType, PrefabType::INVESTMENTS);
    EXPECT_FALSE(driver.visible("Game/QuitPopup"));

    for (const PrefabType type : {PrefabType::UPLIFT, PrefabType::SHOP, PrefabType::STORIES, PrefabType::LIBRARY}) {
        // Hides the popup of the round before, so that a visible one must come from this press of
        // the back key.
        game().showQuitPop(false);
        game().currentPrefabType = type;
        driver.back();
        driver.frames(1);
        EXPECT_TRUE(driver.visible("Game/QuitPopup")) << static_cast<int>(type);
    }
    // Uses the popup that the last round of the loop left open.
    EXPECT_EQ(driver.tap("Game/QuitPopup/Card/Buttons/QuitButton"), TapResult::Tapped);
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(GameManagerTest, TheUpdatePopupOpensTheStorePageAndQuits) {
    startGame();
    game().showUpdatePop();
    driver.frames(1);
    ASSERT_EQ(driver.tap("Game/UpdatePopup/Card/Buttons/UpdateButton"), TapResult::Tapped);
    ASSERT_EQ(openedPages.size(), 1u);
    EXPECT_TRUE(openedPages[0].starts_with("https://"));
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(GameManagerTest, RestoringAnUnverifiedAccountChangesNothingAndSaysSo) {
    startGame();
    game().addOrUpdateFlag(PLAYFAB_ID_FROM_GOOGLE, std::string("SOMEONE-ELSE"));
    // Stored as a witness: a restore that went ahead could not pass unnoticed if it cleared this
    // key.
    runtime.preferences().setInt(Utility::TUTORIAL_ON_GOING, 1);
    game().showExistingAccountPop();
    driver.frames(1);
    ASSERT_EQ(driver.tap("Game/ExistingAccountPopup/Card/Buttons/RestoreButton"), TapResult::Tapped);
    EXPECT_TRUE(driver.visible("Game/ErrorPopup"));
    EXPECT_FALSE(driver.visible("Game/ExistingAccountPopup"));
    EXPECT_TRUE(runtime.preferences().has(Utility::TUTORIAL_ON_GOING));
    EXPECT_FALSE(runtime.preferences().has(Utility::LOGIN_WITH_GOOGLE));
    EXPECT_EQ(driver.tap("Game/ErrorPopup/Card/Buttons/CloseButton"), TapResult::Tapped);
    EXPECT_FALSE(driver.visible("Game/ErrorPopup"));
}

TEST_F(GameManagerTest, KeepingThisAccountRemembersTheAnswerAndReloads) {
    startGame();
    // Set beforehand so that its absence at the end shows that the answer removed it.
    runtime.preferences().setInt(Utility::LOGIN_WITH_GOOGLE, 1);
    game().addOrUpdateFlag(FROM_THIS_LIFE, true);
    game().showExistingAccountPop();
    driver.frames(1);
    ASSERT_EQ(driver.tap("Game/ExistingAccountPopup/Card/Buttons/KeepButton"), TapResult::Tapped);
    driver.framesUntil([this] { return home(); });
    EXPECT_FALSE(game().isFlagOn(FROM_THIS_LIFE)) << "a new game manager after the reload";
    EXPECT_EQ(runtime.preferences().getInt(Utility::EXISTING_ACCOUNT_ALREADY_CHECKED), 1);
    EXPECT_EQ(runtime.preferences().getInt(Utility::HAS_ANOTHER_LINKED_ACCOUNT), 1);
    EXPECT_FALSE(runtime.preferences().has(Utility::LOGIN_WITH_GOOGLE));
}

TEST_F(GameManagerTest, FlagsAreOnWhenPresentWhateverTheirValue) {
    startGame();
    constexpr FlagKey<int> count{"count"};
    // A stored false still counts as on, since isFlagOn asks only whether the key is there. Code
    // that cares about the value has to read it with getFlagData.
    game().addOrUpdateFlag(CHEST_READY, false);
    EXPECT_TRUE(game().isFlagOn(CHEST_READY));
    game().addOrUpdateFlag(count, 7);
    ASSERT_NE(game().getFlagData(count), nullptr);
    EXPECT_EQ(*game().getFlagData(count), 7);
    EXPECT_TRUE(game().deleteFlag(count));
    // The first delete found the flag and returned true; the second finds nothing and returns
    // false.
    EXPECT_FALSE(game().deleteFlag(count));
    EXPECT_EQ(game().getFlagData(count), nullptr);
}

}  // namespace
}  // namespace kav::test
