/*
 * Drives the settings panel as a player would, by tapping and typing at node paths, and checks the
 * labels, the stored preferences and the player record that result. The fixture grants the
 * notification permission and starts the game, and each test opens the panel from the footer. A
 * test that changes state behind the panel's back calls init to have it read again. Tests that
 * change the player or must prove persistence reload the game and wait for the home screen or the
 * expected player.
 */
#include "core/SettingsManager.h"

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/utility/LoginIdFile.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/services/LocalAccountChooser.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"
#include "support/LogCapture.h"

namespace kav::test {
namespace {

// Paths in the scene tree. Taps, lookups and visibility checks all go through them, so renaming a
// node in the panel breaks these tests.
constexpr const char* kPanel = "Game/SettingsPanel";
constexpr const char* kCard = "Game/SettingsPanel/Card";
constexpr const char* kSupport = "Game/SettingsPanel/SupportPopup/Card";

struct SettingsManagerTest : GameFixture, ::testing::Test {
    SettingsManagerTest() {
        // Must come before startGame, so that the start finds the permission granted and the
        // notification switch begins at ON.
        runtime.notificationPermission().setGranted(true);
        startGame();
    }

    void openSettings() { ASSERT_EQ(driver.tap("Game/Footer/More"), TapResult::Tapped); }
    // The fallback text differs from the labels expected here, so an absent node fails a
    // comparison visibly instead of passing as an empty label.
    std::string shown(const std::string& path) { return driver.text(path).value_or("<none>"); }
    // What a switch says: the knob's label, and whether the track reads the other way.
    std::string toggle(const char* row) {
        const std::string base = std::string(kCard) + "/" + row + "/Toggle/";
        const std::string knob = shown(base + "Knob/Label");
        // With the knob at "ON" the track must read "OFF", and the reverse. Each call checks this
        // pair as well as returning the state.
        EXPECT_EQ(shown(base + "Track"), knob == "ON" ? "OFF" : "ON");
        return knob;
    }
    // An ASSERT in a helper leaves the helper and not the calling test, so a failed tap is
    // recorded and the test runs on.
    void tap(const std::string& path) { ASSERT_EQ(driver.tap(path), TapResult::Tapped) << path; }
    void restart() {
        game().reload();
        // Gives the reload two frames to take effect before home() is asked, so that the wait is
        // for the new start.
        driver.frames(2);
        ASSERT_TRUE(driver.framesUntil([this] { return home(); }));
    }
    // The cast to a reference throws std::bad_cast if the runtime holds another kind of chooser.
    LocalAccountChooser& googleChooser() { return dynamic_cast<LocalAccountChooser&>(runtime.googleSignIn()); }
    void typeInto(const std::string& field, const std::string& text) {
        // Emptied first, so that the field ends up with just the typed text. The tap then gives it
        // the keyboard.
        driver.find(field)->get<InputField>()->setText("");
        tap(field);
        ASSERT_TRUE(driver.type(text));
    }
};

TEST_F(SettingsManagerTest, MoreOpensTheSettingsWithTheNameTheIdAndTheVersion) {
    openSettings();
    EXPECT_TRUE(driver.visible(kPanel));
    EXPECT_EQ(shown(std::string(kCard) + "/Version"), "Version 1.0.0");
    EXPECT_EQ(shown(std::string(kCard) + "/PlayerId"), "ID: " + game().currentPlayer.id);
    // A guest name is shown like a chosen one, but its button still says "Choose", as it does for
    // an empty name.
    const struct {
        std::string name;
        std::string label;
        std::string button;
    } cases[] = {{"Guest4711", "PLAYER NAME: Guest4711", "Choose"},
                 {"Mira", "PLAYER NAME: Mira", "Change"},
                 {"", "PLAYER NAME: NONE", "Choose"}};
    for (const auto& entry : cases) {
        game().currentPlayer.displayName = entry.name;
        // The panel is already open, so the changed name appears once init fills the labels again.
        SettingsManager::Instance->init();
        EXPECT_EQ(shown(std::string(kCard) + "/NameRow/Label"), entry.label);
        EXPECT_EQ(shown(std::string(kCard) + "/NameRow/NameButton/Label"), entry.button);
    }
    EXPECT_FALSE(driver.visible(std::string(kCard) + "/GameCenterRow"));
    EXPECT_FALSE(driver.visible(std::string(kCard) + "/RestoreRow")) << "a new player has nothing to restore";

    tap(std::string(kCard) + "/TermsButton");
    tap(std::string(kCard) + "/PrivacyButton");
    // The order matters in this comparison: terms were tapped first, then privacy.
    EXPECT_EQ(openedPages, (std::vector<std::string>{SettingsManager::kTermsPage, SettingsManager::kPrivacyPage}));
    tap(std::string(kCard) + "/CloseButton");
    EXPECT_FALSE(driver.visible(kPanel));
}

TEST_F(SettingsManagerTest, TheSwitchesStoreAtOnceAndHoldAcrossARestart) {
    openSettings();
    for (const char* row : {"MusicRow", "NotificationsRow", "SoundEffectsRow"}) EXPECT_EQ(toggle(row), "ON") << row;
    for (const char* row : {"MusicRow", "NotificationsRow", "SoundEffectsRow"}) tap(std::string(kCard) + "/" + row + "/Toggle");
    const Preferences& preferences = runtime.preferences();
    // The fallback 1 is the opposite of the expected 0, so a switch that stored nothing would fail
    // here.
    EXPECT_EQ(preferences.getInt(Utility::MUSIC_ON, 1), 0);
    EXPECT_EQ(preferences.getInt(Utility::NOTIFS_ON, 1), 0);
    EXPECT_EQ(preferences.getInt(Utility::SFX_ON, 1), 0);
    // The second round reads the switches from a newly started game, so OFF can come only from
    // what was stored.
    restart();
    openSettings();
    for (const char* row : {"MusicRow", "NotificationsRow", "SoundEffectsRow"}) EXPECT_EQ(toggle(row), "OFF") << row;
    tap(std::string(kCard) + "/MusicRow/Toggle");
    EXPECT_EQ(toggle("MusicRow"), "ON");
    EXPECT_EQ(preferences.getInt(Utility::MUSIC_ON, 0), 1);
}

TEST_F(SettingsManagerTest, TheNotificationSwitchFollowsThePermissionOfThePhone) {
    Preferences& preferences = runtime.preferences();
    NotificationPermission& permission = runtime.notificationPermission();
    // Refused at the first run, granted later: the switch shows OFF and the first press turns it on.
    preferences.setInt(Utility::NOTIFS_ON, -1);
    openSettings();
    EXPECT_EQ(toggle("NotificationsRow"), "OFF");
    // The permission is already there, so this press needs no answer from the phone.
    tap(std::string(kCard) + "/NotificationsRow/Toggle");
    EXPECT_EQ(toggle("NotificationsRow"), "ON");
    EXPECT_EQ(preferences.getInt(Utility::NOTIFS_ON), 1);

    // The phone took the permission back: OFF, and so stored; a refused request changes nothing.
    permission.setGranted(false);
    // Opening is not repeated here. It is init that compares the stored switch with the permission
    // and writes 0 over the 1.
    SettingsManager::Instance->init();
    EXPECT_EQ(toggle("NotificationsRow"), "OFF");
    EXPECT_EQ(preferences.getInt(Utility::NOTIFS_ON), 0);
    // Holds for one request. The tap at once uses up the refusal, and the later tap is granted
    // without a prepared answer.
    permission.answerNext(PermissionAnswer::Refused);
    tap(std::string(kCard) + "/NotificationsRow/Toggle");
    EXPECT_EQ(toggle("NotificationsRow"), "OFF");
    EXPECT_EQ(preferences.getInt(Utility::NOTIFS_ON), 0);
    tap(std::string(kCard) + "/NotificationsRow/Toggle");
    EXPECT_EQ(toggle("NotificationsRow"), "ON");
    EXPECT_TRUE(permission.granted());

    // A phone that asks for no permission turns it on at once.
    permission.setGranted(false);
    // Android asks for the notification permission at run time from API 33 on, so a phone with API
    // 31 has nothing to ask.
    runtime.setDevice({.operatingSystem = "Android OS 12 / API-31", .systemMemorySize = 4096});
    // The switch was ON, so this press turns it off. The init after it must leave it there, and
    // the next press must turn it on again.
    tap(std::string(kCard) + "/NotificationsRow/Toggle");
    SettingsManager::Instance->init();
    EXPECT_EQ(toggle("NotificationsRow"), "OFF");
    tap(std::string(kCard) + "/NotificationsRow/Toggle");
    EXPECT_EQ(toggle("NotificationsRow"), "ON");
    // Still not granted, which shows that the switch went on without a request.
    EXPECT_FALSE(permission.granted());
}

TEST_F(SettingsManagerTest, TheGoogleAccountLinksAndUnlinksAndAFailedSignInChangesNothing) {
    openSettings();
    const std::string button = std::string(kCard) + "/GoogleRow/Button";
    LogCapture log;
    for (const auto outcome : {SignInResult::Outcome::Cancelled, SignInResult::Outcome::Failed}) {
        // The prepared result is used by the next sign-in. The text at the end reaches the log
        // only as part of the error for Failed, while Cancelled logs "Canceled".
        googleChooser().answerNext({outcome, "", "no account chosen"});
        tap(button);
        // The sign-in runs over several frames. The loading screen going away marks its end, and
        // the label can be read then.
        ASSERT_TRUE(driver.framesUntil([&] { return !driver.visible("Game/LoadingScreen"); }));
        EXPECT_EQ(shown(button + "/Label"), "CONNECT");
    }
    EXPECT_TRUE(log.contains("Canceled"));
    EXPECT_TRUE(log.contains("Got Error: no account chosen"));

    // No answer is prepared this time, so the chooser supplies an account by itself and the link
    // goes through.
    tap(button);
    ASSERT_TRUE(driver.framesUntil([&] { return shown(button + "/Label") == "DISCONNECT"; }));
    // The label alone could be wrong, so the player's own identities are checked after linking and
    // again after unlinking.
    EXPECT_TRUE(game().currentPlayer.userIdentities.contains("GoogleId"));
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
    tap(button);
    ASSERT_TRUE(driver.framesUntil([&] { return shown(button + "/Label") == "CONNECT"; }));
    EXPECT_FALSE(game().currentPlayer.userIdentities.contains("GoogleId"));
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("local"), std::string::npos) << line;
}

// The account already belongs to another player: the settings offer that player's game, loaded by the next start
// only through a sign-in of its own.
TEST_F(SettingsManagerTest, AnAccountOfAnotherPlayerIsLoadedOnlyWhenThePlayerAsksForIt) {
    openSettings();
    const std::string button = std::string(kCard) + "/GoogleRow/Button";
    tap(button);
    ASSERT_TRUE(driver.framesUntil([&] { return shown(button + "/Label") == "DISCONNECT"; }));
    // Kept for the end of the test, where the game must be back with this player.
    const std::string linkedPlayer = game().currentPlayer.id;

    // The login id lives in the preferences and in a file. Both are changed, so that the restart
    // logs in as a different player and does not pick up the old id from the file.
    runtime.preferences().setString(Utility::PLAYER_ID, "another-device");
    LoginIdFile(runtime.dataDirectory()).erase();
    restart();
    ASSERT_NE(game().currentPlayer.id, linkedPlayer);
    openSettings();
    // The chooser gives the same account as before, which is now linked to the first player, so
    // the popup comes up instead of a link.
    tap(button);
    const std::string popup = std::string(kPanel) + "/ExistingAccountPopup";
    ASSERT_TRUE(driver.framesUntil([&] { return driver.visible(popup); }));
    tap(popup + "/Card/Buttons/CancelButton");
    EXPECT_FALSE(driver.visible(popup));
    // Cancelling must take the flag back, or the choice would still be pending although the player
    // declined it.
    EXPECT_FALSE(game().isFlagOn(EXISTING_ACCOUNT_GOOGLE));

    tap(button);
    ASSERT_TRUE(driver.framesUntil([&] { return driver.visible(popup); }));
    tap(popup + "/Card/Buttons/LoadButton");
    // Loading restarts the game, so a few frames pass before the wait looks at the new player.
    driver.frames(2);
    ASSERT_TRUE(driver.framesUntil([&] { return home() && game().currentPlayer.id == linkedPlayer; }));
    // The login id is again the one the linked player started with, so later starts stay with that
    // player.
    EXPECT_EQ(runtime.preferences().getString(Utility::PLAYER_ID), "fixture-device");
}

TEST_F(SettingsManagerTest, ASupportMessageIsSentWhenWholeAndAFailedOneKeepsItsText) {
    openSettings();
    tap(std::string(kCard) + "/SupportButton");
    const std::string email = std::string(kSupport) + "/Email";
    const std::string message = std::string(kSupport) + "/Message";
    // Looks the field up at each call, so the checks read its present state.
    auto field = [&](const std::string& path) { return driver.find(path)->get<InputField>(); };

    // Spaces count as empty. Both empty fields then show their complaint as a placeholder, visible
    // because the fields are cleared.
    typeInto(email, "   ");
    tap(std::string(kSupport) + "/SendButton");
    EXPECT_EQ(field(message)->placeholder, " Field Required !");
    EXPECT_EQ(field(email)->placeholder, "Email required !");
    EXPECT_EQ(field(email)->placeholderColor, Color::rgb(0xFF0000));
    EXPECT_FALSE(driver.visible("Game/LoadingScreen")) << "nothing was sent";

    tap(std::string(kSupport) + "/Subject");
    tap(std::string(kSupport) + "/SubjectOptions/Bug report");
    EXPECT_EQ(shown(std::string(kSupport) + "/Subject/Label"), "Bug report");
    // Not an address, but not empty either. It passes the check for required fields and the
    // message is sent, and the refusal shows as the Failure node.
    typeInto(email, "nobody");
    typeInto(message, "The music stops after the second chapter.");
    tap(std::string(kSupport) + "/SendButton");
    ASSERT_TRUE(driver.framesUntil([&] { return driver.visible(std::string(kSupport) + "/Failure"); }));
    EXPECT_TRUE(driver.visible(kSupport)) << "the refused message stays to be sent again";
    EXPECT_EQ(field(message)->text, "The music stops after the second chapter.");

    // Only the address is typed again. The message and the subject must survive the refusal for
    // the comparison at the end to hold.
    typeInto(email, "mira@example.org");
    tap(std::string(kSupport) + "/SendButton");
    ASSERT_TRUE(driver.framesUntil([&] { return !driver.visible(kSupport); }));
    EXPECT_EQ(field(message)->text, "");
    // Copied out of the record, which is a temporary, so that the iterator found next stays valid.
    const Json events = server().playerRecord(game().currentPlayer.id).value()["Events"];
    const auto sent = std::ranges::find_if(events, [](const Json& event) { return event["EventName"] == "support_message"; });
    // Must stop the test on failure, because the end iterator may not be dereferenced below.
    ASSERT_NE(sent, events.end());
    EXPECT_EQ((*sent)["Body"], (Json{{"subject", "Bug report"},
                                     {"email", "mira@example.org"},
                                     {"msg", "The music stops after the second chapter."}}));
}

TEST_F(SettingsManagerTest, ANameChosenThroughTheSettingsKeepsTheButtonOffOnThisDevice) {
    openSettings();
    tap(std::string(kCard) + "/NameRow/NameButton");
    const std::string popup = "Game/ChangeNamePopup/Card/";
    ASSERT_TRUE(driver.visible("Game/ChangeNamePopup"));
    tap(popup + "NameField");
    ASSERT_TRUE(driver.type("Mira"));
    tap(popup + "Confirm");
    // Confirming closes the settings too, not just the name popup, so they are opened again to
    // look at the button.
    ASSERT_TRUE(driver.framesUntil([&] { return !driver.visible(kPanel); }));
    EXPECT_EQ(game().currentPlayer.displayName, "Mira");
    EXPECT_TRUE(runtime.preferences().has(Utility::CHANGE_NAME_DONE));
    openSettings();
    EXPECT_EQ(shown(std::string(kCard) + "/NameRow/Label"), "PLAYER NAME: Mira");
    // The button is still there but cannot be pressed. The key checked above is stored on the
    // device, apart from the player's name.
    EXPECT_FALSE(driver.find(std::string(kCard) + "/NameRow/NameButton")->get<Button>()->interactable);
}

TEST_F(SettingsManagerTest, ResetStartsTheGameOverAsANewPlayer) {
    const std::string before = game().currentPlayer.id;
    // Stands in for a chapter kept on the device, to see that a reset removes local files as well
    // as the player.
    const auto chapterFolder = game().ppath / "STORY_B_LIGHTHOUSE_1";
    ASSERT_TRUE(makeFolders(chapterFolder));
    openSettings();
    tap(std::string(kCard) + "/ResetButton");
    // Cancelling must leave the player as it was. The same dialog is then opened a second time and
    // confirmed.
    tap(std::string(kPanel) + "/ResetPopup/Card/Buttons/CancelButton");
    EXPECT_EQ(game().currentPlayer.id, before);
    tap(std::string(kCard) + "/ResetButton");
    tap(std::string(kPanel) + "/ResetPopup/Card/Buttons/ResetButton");
    driver.frames(2);
    // The instance is tested first, because during the restart there may be no game to ask. A
    // filled id then marks the finished login.
    ASSERT_TRUE(driver.framesUntil([&] { return GameManager::Instance && !game().currentPlayer.id.empty(); }));
    EXPECT_NE(game().currentPlayer.id, before);
    EXPECT_FALSE(std::filesystem::exists(chapterFolder));
    EXPECT_NE(runtime.preferences().getString(Utility::PLAYER_ID), "fixture-device");
    EXPECT_TRUE(runtime.preferences().has(Utility::TUTORIAL_ON_GOING)) << "a new player's first run";
}

TEST_F(SettingsManagerTest, ARestoreLogsInWithTheRecordsEarlierGame) {
    openSettings();
    // The record names no earlier game yet, so the call has to leave the login id alone. It is
    // called directly because the row with its button is hidden in that state.
    SettingsManager::Instance->restore();
    EXPECT_EQ(runtime.preferences().getString(Utility::PLAYER_ID), "fixture-device") << "nothing to restore";

    game().currentPlayer.restorableId = "earlier-device";
    // Lets the row appear now that restorableId is set, so that its button can be tapped.
    SettingsManager::Instance->init();
    tap(std::string(kCard) + "/RestoreRow/RestoreButton");
    // Checked before another frame runs: the tap itself has written the id, and the restart logs
    // in with it.
    EXPECT_EQ(runtime.preferences().getString(Utility::PLAYER_ID), "earlier-device");
    EXPECT_EQ(runtime.preferences().getInt(Utility::EXISTING_ACCOUNT_ALREADY_CHECKED), 1);
    // The file must agree with the preferences, as both hold the login id.
    EXPECT_EQ(LoginIdFile(runtime.dataDirectory()).read(), "earlier-device");
    driver.frames(2);
    ASSERT_TRUE(driver.framesUntil([&] { return home(); }));
}

}  // namespace
}  // namespace kav::test
