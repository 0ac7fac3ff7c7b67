/*
 * Checks that platform accounts are linked to and unlinked from a player, and that logged events
 * keep only the parameters analytics can take. Requests go through PlayFabManager, which shows the
 * loading overlay; the handlers hide it on an answer, and the manager does so itself when no
 * handler is called. Whether a link really holds is asked of the backend by a separate login, not
 * read from the client.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/services/LocalAccountChooser.h"
#include "support/LogCapture.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

struct AccountLinksTest : GameFixture, ::testing::Test {
    AccountLinksTest() { startGame(); }

    PlayFabManager& manager() { return *PlayFabManager::Instance; }
    bool overlay() const { return driver.visible("Game/LoadingScreen"); }

    // The player the platform account logs in to now, through the backend's own API; "" when none.
    std::string playerOf(bool google) {
        // Logs in through a client of its own, so the running game's session plays no part in the
        // answer.
        BackendClient client(runtime.http(), runtime.scheduler(), backend->onlineSettings().backend);
        std::optional<std::string> player;
        // A refused login stores an empty string, not nothing, so the wait below ends on either
        // answer and "" means that no player holds the account.
        auto done = [&](std::expected<LoginResult, BackendError> login) {
            player = login ? login->playFabId : std::string();
        };
        // "local" names the platform account, and a new code is issued for each login, so
        // different codes still lead to the same account.
        if (google)
            client.loginWithGoogleAccount(server().issueGoogleAuthCode("local"), false, done);
        else
            client.loginWithGameCenter(server().issueGameCenterId("local"), false, done);
        EXPECT_TRUE(driver.framesUntil([&] { return player.has_value(); }));
        return player.value_or("");
    }

    // Runs `request` with handlers that count what came back; the success hides the overlay, as the settings do.
    struct Outcome {
        int successes = 0;
        std::optional<BackendError> failure;
    };
    // Turns a request with two callbacks into a plain result. The callbacks refer to this
    // function's local variables, so it steps frames until one of them has run before it returns.
    Outcome link(const std::function<void(std::function<void()>, std::function<void(const BackendError&)>)>& request) {
        Outcome outcome;
        bool answered = false;
        request(
            [&] {
                ++outcome.successes;
                answered = true;
                game().displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
            },
            [&](const BackendError& error) {
                outcome.failure = error;
                answered = true;
                game().displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
            });
        // Checked before any frame runs, so the overlay has to go up within the request itself.
        EXPECT_TRUE(overlay()) << "the request shows the overlay";
        EXPECT_TRUE(driver.framesUntil([&] { return answered; }));
        return outcome;
    }
};

TEST_F(AccountLinksTest, AccountsLinkAndUnlinkAndAFailedUnlinkIsOnlyLogged) {
    const std::string me = game().currentPlayer.id;
    // Both platforms go through the same steps. Google needs a code from the caller, while the
    // game services sign in on their own.
    for (const bool google : {true, false}) {
        SCOPED_TRACE(google ? "Google" : "game services");
        const Outcome linked = link([&](auto success, auto failure) {
            if (google)
                manager().linkGoogle(server().issueGoogleAuthCode("local"), success, failure);
            else
                manager().linkGameCenter(success, failure);
        });
        EXPECT_EQ(linked.successes, 1);
        EXPECT_FALSE(linked.failure);
        EXPECT_EQ(playerOf(google), me);

        // Counts over both unlinks: the first runs the action, and the second, with nothing left
        // to unlink, must leave the count at 1.
        int unlinked = 0;
        const auto unlink = [&] {
            const auto action = [&] {
                ++unlinked;
                game().displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
            };
            if (google)
                manager().unlinkGoogle(action);
            else
                manager().unlinkGameCenter(action);
            EXPECT_TRUE(overlay());
        };
        unlink();
        ASSERT_TRUE(driver.framesUntil([&] { return unlinked == 1; }));
        EXPECT_EQ(playerOf(google), "");

        // Created after the first unlink, so the message found below can only come from the
        // second.
        LogCapture log;
        unlink();
        // The action does not run this time, so it is the manager that takes the overlay away. The
        // failure is logged and no popup is shown.
        ASSERT_TRUE(driver.framesUntil([&] { return !overlay(); })) << "nothing to unlink: the overlay goes";
        driver.frames(5);
        EXPECT_EQ(unlinked, 1);
        EXPECT_TRUE(log.contains(google ? "error with unlink google " : "error with unlink gamecenter "));
        EXPECT_FALSE(driver.visible("Game/ErrorPopup"));
    }
}

TEST_F(AccountLinksTest, AnAccountAnotherPlayerHoldsIsRefusedToTheCaller) {
    // The first player takes the account. This link has to succeed, or the refusal below would
    // prove nothing.
    const std::string code = server().issueGoogleAuthCode("local");
    ASSERT_FALSE(link([&](auto success, auto failure) { manager().linkGoogle(code, success, failure); }).failure);
    // Another player of another device asks for the same platform account, the forced link off.
    runtime.preferences().setString(Utility::PLAYER_ID, "another-device");
    // The old scene is destroyed and flushed before the game starts again, so only the new
    // player's objects remain. The stored id was changed before that, since the start logs in with
    // it.
    runtime.scene().root().destroyChildren();
    runtime.scene().flushDestroyed();
    startGame();
    ASSERT_TRUE(homeShown);
    const Outcome refused = link([&](auto success, auto failure) {
        manager().linkGoogle(server().issueGoogleAuthCode("local"), success, failure);
    });
    EXPECT_EQ(refused.successes, 0);
    ASSERT_TRUE(refused.failure);
    // The code the caller gets when another player holds the account; the error reaches the
    // failure handler and is not swallowed.
    EXPECT_EQ(refused.failure->errorCode, 1012);
}

TEST_F(AccountLinksTest, AFailedGameServicesSignInLinksNothingAndOnlyLogs) {
    auto chooser = std::make_unique<LocalAccountChooser>(runtime.scheduler().mainThread(), nullptr);
    // Queues the answer before the chooser is handed over, so the next sign-in fails with this
    // text.
    chooser->answerNext({SignInResult::Outcome::Failed, "", "no game services here"});
    runtime.setGameServicesSignIn(std::move(chooser));
    LogCapture log;
    // Both handlers raise the same count, so 0 means that neither success nor failure was reported
    // to the caller.
    int handled = 0;
    manager().linkGameCenter([&] { ++handled; }, [&](const BackendError&) { ++handled; });
    ASSERT_TRUE(driver.framesUntil([&] { return !overlay(); }));
    // Leaves time for a late handler or link call to show itself before the checks that nothing
    // came.
    driver.frames(5);
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(log.contains("Failed to authenticate no game services here"));
    EXPECT_EQ(server().callCount("LinkGameCenterAccount"), 0);
}

struct LogEventTest : GameFixture, ::testing::Test {
    LogEventTest() {
        // Must come before startGame(), so that the game runs with the recorder from its first
        // event.
        analytics = &recordAnalytics(runtime);
        startGame();
    }
    RecordingAnalytics* analytics = nullptr;
};

// Numbers, booleans and strings go through, and 9'000'000'000 shows that whole numbers wider than
// 32 bits keep their value. Lists, records and null are left out. So is
// 18'446'744'073'709'551'615, which does not fit a signed 64-bit integer and would otherwise turn
// into another number.
TEST_F(LogEventTest, EachParameterGoesByItsTypeAndOthersAreLeftOut) {
    const Json parameters = {{"count", 3},         {"on", true},           {"ratio", 1.5f},
                             {"name", "bakery"},   {"list", {1, 2}},       {"record", {{"a", 1}}},
                             {"nothing", nullptr}, {"big", 9'000'000'000}, {"huge", 18'446'744'073'709'551'615u}};
    PlayFabManager::Instance->logEvent("typed", parameters);
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.back().name, "typed");
    EXPECT_EQ(analytics->events.back().parameters,
              (Json{{"count", 3}, {"on", true}, {"ratio", 1.5}, {"name", "bakery"}, {"big", 9'000'000'000}}));

    PlayFabManager::Instance->logEvent("bare", std::nullopt);
    EXPECT_EQ(analytics->events.back().name, "bare");
    // Without parameters the event carries an empty object, not null.
    EXPECT_EQ(analytics->events.back().parameters, Json::object());
}

}  // namespace
}  // namespace kav::test
