/*
 * Runs the whole game against a test backend and checks what a start does when a restore request
 * is stored in the preferences. Each test arranges the account link or the scripted sign-in answer
 * first, then sets the request, rebuilds the scene and steps frames until home or the error popup
 * shows. The result is judged by the preferences left on the device, the current player and the
 * logins the backend counted.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/services/LocalAccountChooser.h"
#include "support/LogCapture.h"

namespace kav::test {
namespace {

struct RestoreTest : GameFixture, ::testing::Test {
    RestoreTest() { startGame(); }

    // The game starts again on this device, as after the settings asked for a restore.
    void restartWithRestore(const char* request) {
        // The request must be stored before the scene is built, because the new start finds it in
        // the preferences.
        runtime.preferences().setInt(request, 1);
        runtime.scene().root().destroyChildren();
        // The old scene is flushed out before the build, so the path lookups that follow meet the
        // new objects.
        runtime.scene().flushDestroyed();
        runtime.scene().build();
        driver.frames(1);
    }

    // Links the local platform account to the player of this device, through the backend's own API.
    void linkLocalGoogleAccount() {
        BackendClient client(runtime.http(), runtime.scheduler(), backend->onlineSettings().backend);
        bool linked = false;
        // Linking works on a logged-in client, so it is nested in the callback of the login.
        client.loginWithCustomId(runtime.preferences().getString(Utility::PLAYER_ID), false, [&](auto login) {
            ASSERT_TRUE(login);
            client.linkGoogleAccount(server().issueGoogleAuthCode("local"), false, [&](auto reply) {
                // A failing ASSERT in a lambda leaves that lambda alone; linked then stays false
                // and the wait below fails too.
                ASSERT_TRUE(reply) << reply.error().report();
                linked = true;
            });
        });
        ASSERT_TRUE(driver.framesUntil([&] { return linked; }));
    }
};

TEST_F(RestoreTest, ALinkedAccountIsRestoredAndThisDevicesPreferencesGo) {
    // Read before the restart, because a successful restore clears this device's preferences.
    const std::string playerId = runtime.preferences().getString(Utility::PLAYFAB_ID);
    linkLocalGoogleAccount();
    // A marker that the restore has to wipe: has() must be false later, whatever the stored value.
    runtime.preferences().setInt(Utility::MUSIC_ON, 0);
    restartWithRestore(Utility::RETRIEVE_PLAYER_WITH_GOOGLE);
    ASSERT_TRUE(driver.framesUntil([this] { return home(); }));
    EXPECT_EQ(game().currentPlayer.id, playerId);
    EXPECT_FALSE(runtime.preferences().has(Utility::MUSIC_ON)) << "a restore starts from the account's own state";
    EXPECT_FALSE(runtime.preferences().has(Utility::RETRIEVE_PLAYER_WITH_GOOGLE));
    EXPECT_EQ(runtime.preferences().getString(Utility::PLAYFAB_ID), playerId);
    EXPECT_EQ(server().callCount("LoginWithGoogleAccount"), 1);
}

TEST_F(RestoreTest, ACancelledGoogleSignInGoesOnWithThisDevicesAccount) {
    const std::string playerId = runtime.preferences().getString(Utility::PLAYFAB_ID);
    auto chooser = std::make_unique<LocalAccountChooser>(runtime.scheduler().mainThread(), nullptr);
    chooser->answerNext({SignInResult::Outcome::Cancelled, "", "the player closed the chooser"});
    runtime.setGoogleSignIn(std::move(chooser));
    restartWithRestore(Utility::RETRIEVE_PLAYER_WITH_GOOGLE);
    ASSERT_TRUE(driver.framesUntil([this] { return home(); }));
    EXPECT_EQ(game().currentPlayer.id, playerId);
    // A cancelled sign-in yields no code to send, so the backend must see no Google login at all.
    EXPECT_EQ(server().callCount("LoginWithGoogleAccount"), 0);
    EXPECT_FALSE(runtime.preferences().has(Utility::RETRIEVE_PLAYER_WITH_GOOGLE));
}

// The player asked for the restore: a game-services sign-in that fails or is cancelled says so instead of going on
// quietly with this device's account.
TEST_F(RestoreTest, AFailedGameServicesSignInSaysTheRestoreDidNotHappen) {
    for (const auto outcome : {SignInResult::Outcome::Cancelled, SignInResult::Outcome::Failed}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        auto chooser = std::make_unique<LocalAccountChooser>(runtime.scheduler().mainThread(), nullptr);
        chooser->answerNext({outcome, "", "no player signed in"});
        runtime.setGameServicesSignIn(std::move(chooser));
        // A fresh capture for each pass, so that the message of the first outcome cannot satisfy
        // the check for the second.
        LogCapture log;
        restartWithRestore(Utility::RETRIEVE_PLAYER_WITH_GAME_CENTER);
        ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/ErrorPopup"); }));
        EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text").value_or(""), "UNKNOWN ERROR");
        EXPECT_FALSE(driver.visible("Game/ErrorPopup/Card/Buttons/RetryButton"));
        EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
        EXPECT_TRUE(log.contains("error failed to connect to gamecenter no player signed in"));
        // A few more frames give a late login the chance to show itself before its absence is
        // checked.
        driver.frames(5);
        EXPECT_FALSE(home()) << "no login with this device's account behind the player's back";
        EXPECT_EQ(server().callCount("LoginWithGameCenter"), 0);
        EXPECT_FALSE(runtime.preferences().has(Utility::RETRIEVE_PLAYER_WITH_GAME_CENTER));
        EXPECT_TRUE(runtime.preferences().has(Utility::PLAYER_ID)) << "nothing of this device is lost";
    }
}

TEST_F(RestoreTest, AnAccountThatWasNeverLinkedIsNotFoundAndSaysSo) {
    // Nothing was linked beforehand, so the sign-in itself works and it is the backend that finds
    // no player.
    restartWithRestore(Utility::RETRIEVE_PLAYER_WITH_GOOGLE);
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/ErrorPopup"); }));
    EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text").value_or(""), "UNKNOWN ERROR");
    EXPECT_TRUE(runtime.preferences().has(Utility::PLAYER_ID)) << "nothing of this device is lost";
}

}  // namespace
}  // namespace kav::test
