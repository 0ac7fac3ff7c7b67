/*
 * Sends cloud-script calls while the backend holds, drops or spoils the answers, and checks what
 * the player sees and what a retry sends. Some tests restart the scene, so the fault hits the
 * login's "getPlayer"; the others start from the home screen and call PlayFabManager directly. A
 * fault must be set before the call it is meant for goes out.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/utility/UtilityValues.h"
#include "support/LogCapture.h"

namespace kav::test {
namespace {

constexpr const char* kErrorText = "Game/ErrorPopup/Card/Message/Text";
constexpr const char* kRetry = "Game/ErrorPopup/Card/Buttons/RetryButton";

// Scenarios of the cloud-script call path against the stand-in backend and its fault switches.
struct CallPathTest : GameFixture, ::testing::Test {
    CallPathTest() { startGame(); }

    // The game starts again for the same player, so the login runs "getPlayer".
    void restartScene() {
        // Destroying is only finished by the flush, so it has to come before build(), or old and
        // new objects would stand side by side.
        runtime.scene().root().destroyChildren();
        runtime.scene().flushDestroyed();
        runtime.scene().build();
        driver.frames(1);
    }

    // Wants the popup visible as well as the text, since a hidden popup can still hold the text of
    // an earlier error.
    bool errorShown(const char* text) { return driver.visible("Game/ErrorPopup") && driver.text(kErrorText) == text; }
    bool waitForError(const char* text) {
        return driver.framesUntil([&] { return errorShown(text); });
    }
    bool waitForHome() {
        return driver.framesUntil([this] { return home(); });
    }
};

TEST_F(CallPathTest, ASlowReplyPastTheTimeOutShowsTheErrorAndIsStillApplied) {
    server().setSwitch("getPlayer", {Switch::Hold{}});
    restartScene();
    // Time is moved on only after the call has reached the server, so the wait is measured on this
    // call.
    ASSERT_TRUE(driver.framesUntil([this] { return server().callCount("getPlayer") == 1; }));
    // 31 is just past the time-out. The error appears, but the call is not given up: its reply
    // still brings the player home.
    driver.advance(31);
    EXPECT_TRUE(errorShown("ERROR TIMEOUT"));
    EXPECT_TRUE(Utility::TIMEOUT_ERROR);
    EXPECT_FALSE(home());

    server().release("getPlayer");
    ASSERT_TRUE(waitForHome()) << "the late reply is applied";
    EXPECT_EQ(driver.text("Game/TopBar/Cash/Value"), "5000");
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
}

TEST_F(CallPathTest, ADroppedConnectionOffersARetryThatSucceedsOnceTheServerAnswers) {
    // The switch spoils one call only, which is why the retry succeeds without a change here.
    server().setSwitch("getPlayer", {Switch::Drop{}});
    restartScene();
    ASSERT_TRUE(waitForError("NO NETWORK CONNECTION DETECTED"));
    EXPECT_TRUE(driver.visible(kRetry));
    ASSERT_EQ(driver.tap(kRetry), TapResult::Tapped);
    ASSERT_TRUE(waitForHome());
    EXPECT_FALSE(driver.visible("Game/ErrorPopup"));
    EXPECT_EQ(server().callCount("getPlayer"), 2) << "the dropped call and its retry";
}

TEST_F(CallPathTest, AMalformedReplyAndAScriptErrorShowUnknownError) {
    // Text that cannot be parsed and an error raised by the script end the same way. Neither
    // offers a retry, unlike a lost connection, and neither may start the game with an empty
    // player.
    for (Switch fault : {Switch{Switch::MalformedJson{}}, Switch{Switch::ScriptError{"player table is gone"}}}) {
        LogCapture log;
        server().setSwitch("getPlayer", fault);
        restartScene();
        ASSERT_TRUE(waitForError("UNKNOWN ERROR"));
        EXPECT_FALSE(driver.visible(kRetry));
        EXPECT_FALSE(home()) << "no empty record is routed home";
        EXPECT_EQ(driver.tap("Game/ErrorPopup/Card/Buttons/CloseButton"), TapResult::Tapped);
    }
}

// Were one timer shared by the calls, the quick answer to the second would stop it and the held
// call would never time out.
TEST_F(CallPathTest, EachWatchdogWatchesItsOwnCall) {
    ASSERT_TRUE(homeShown);
    server().setSwitch("getTicketInfo", {Switch::Hold{}});
    PlayFabManager::Instance->getTicketInfo();
    // A later call answered at once does not end the watchdog of the held one.
    PlayFabManager::Instance->callCloudScript("makePlayerInternalDataPublic", [](const CloudScriptResult&) {});
    ASSERT_TRUE(driver.framesUntil([this] { return server().callCount("makePlayerInternalDataPublic") >= 1; }));
    driver.advance(31);
    EXPECT_TRUE(errorShown("ERROR TIMEOUT"));
    server().release("getTicketInfo");
}

TEST_F(CallPathTest, RetrySendsTheCallThatFailedNotALaterOne) {
    ASSERT_TRUE(homeShown);
    int firstAnswers = 0;
    server().setSwitch("getTicketInfo", {Switch::Drop{}});
    // The dropped attempt does not run this handler, so a count of 1 later means that the retry
    // was answered.
    PlayFabManager::Instance->callCloudScript("getTicketInfo", [&](const CloudScriptResult&) { ++firstAnswers; });
    ASSERT_TRUE(waitForError("NO NETWORK CONNECTION DETECTED"));
    // A quiet call is recorded in game().lastCall as well, as AFailedQuietCallShowsNothing checks.
    // A retry that took its function from there would send this call and leave firstAnswers at 0.
    PlayFabManager::Instance->callAsyncCloudScript("makePlayerInternalDataPublic", [](const CloudScriptResult&) {});
    ASSERT_EQ(driver.tap(kRetry), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([&] { return firstAnswers == 1; }));
    EXPECT_EQ(server().callCount("getTicketInfo"), 2);
}

TEST_F(CallPathTest, TrackingEventsAreSentOnlyWhenTheConfigTurnsThemOn) {
    ASSERT_TRUE(homeShown);
    // The start of the game may have sent events of its own, so the checks compare with this
    // count, not with zero.
    const int before = server().callCount("WritePlayerEvent");
    PlayFabManager::Instance->callCloudScript("makePlayerInternalDataPublic", [](const CloudScriptResult&) {});
    // An unwanted event would need a few frames to arrive, so checking at once would prove little.
    driver.frames(5);
    EXPECT_EQ(server().callCount("WritePlayerEvent"), before);

    Utility::PLAYFAB_SERVERCALLS_TRACKING = true;
    PlayFabManager::Instance->callCloudScript("makePlayerInternalDataPublic", [](const CloudScriptResult&) {});
    EXPECT_TRUE(driver.framesUntil([&] { return server().callCount("WritePlayerEvent") == before + 1; }));
}

TEST_F(CallPathTest, AFailedQuietCallShowsNothing) {
    ASSERT_TRUE(homeShown);
    server().setSwitch("persistPlayerChoice", {Switch::Drop{}});
    bool answered = false;
    PlayFabManager::Instance->callAsyncCloudScript(
        "persistPlayerChoice", [&](const CloudScriptResult&) { answered = true; },
        Json{{"storyId", "STORY_B_LIGHTHOUSE"}});
    // Waits until the server has seen the call, then gives the failure ten more frames to surface.
    // The handler is not run, no popup appears, and the call is still kept as the last one.
    ASSERT_TRUE(driver.framesUntil([this] { return server().callCount("persistPlayerChoice") == 1; }));
    driver.frames(10);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(driver.visible("Game/ErrorPopup"));
    EXPECT_EQ(game().lastCall.functionName, "persistPlayerChoice");
}

}  // namespace
}  // namespace kav::test
