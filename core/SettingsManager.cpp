/*
 * Fills the settings panel from the player's data and the saved preferences, and carries out its
 * buttons. Simple switches write their preference and redraw themselves at once, while linking,
 * support and renaming finish in callbacks. Many of these look the panel up again through
 * Instance, because a reload may have replaced it in the meantime. After an account is linked or
 * unlinked, the player's identities are changed first and init then redraws everything from them.
 * Loading another account, restoring and resetting prepare what the next start will read and end
 * with a reload.
 */
#include "core/SettingsManager.h"

#include <utility>

#include "core/AccountLinks.h"
#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/utility/LoginIdFile.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/log/Log.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/PlatformSignIn.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

// These keys serve the lookup, the erasing and the marking of a linked account in userIdentities,
// so all three must use the same text.
constexpr const char* kGoogleId = "GoogleId";
constexpr const char* kGameCenterId = "GameCenterId";
constexpr Color kOnKnob = Color::rgb(0x2FA84F);
constexpr Color kOffKnob = Color::rgb(0x8A94A6);
constexpr Color kRequired = Color::rgb(0xFF0000);
constexpr Color kPlaceholder = Color::rgb(0x8A94A6);
constexpr const char* kMessagePlaceholder = "Your message";
constexpr const char* kEmailPlaceholder = "Your e-mail address";

// An empty text counts as blank too, since the search finds nothing in it.
bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Cuts white space at both ends and keeps it inside: "  a b " becomes "a b". The blank check comes
// first because without it both searches would give npos and substr would throw.
std::string trimmed(const std::string& text) {
    if (blank(text)) return {};
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Restores the placeholder's text and colour as well, because a failed check in sendSupportMsg
// turns them into a red warning.
void emptyField(InputField& field, const char* placeholder) {
    field.setText("");
    field.placeholder = placeholder;
    field.placeholderColor = kPlaceholder;
}

}  // namespace

const std::vector<std::string> SettingsManager::kSupportSubjects = {"General question", "Purchase problem",
                                                                    "Bug report", "My account", "Other"};

// The parts are used without null checks, so the builder has to fill in those that init and the
// handlers touch before calling them.
SettingsManager::SettingsManager(Runtime& runtime, GameManager& game, AccountLinks& links, std::string appVersionText,
                                 Parts parts)
    : SingleInstance(this, "settings panels"),
      runtime_(runtime),
      game_(game),
      links_(links),
      appVersionText_(std::move(appVersionText)),
      parts_(parts) {}

// Silent when no sound manager exists, so the buttons work without one.
void SettingsManager::playChoose() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
}

void SettingsManager::playDelete() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::DELETE);
}

// The ad service's consent rules; they come with the rewarded-ad manager, and until then nobody falls under them.
bool SettingsManager::consentRulesApply() const { return false; }

// Can run again on a panel already showing: each label and switch is set from current data, which
// is why the link handlers call it after a change.
void SettingsManager::init() {
    // Only the "dev" environment puts a "v" before the number, as in "Version v1.0" against
    // "Version 1.0".
    parts_.appVersion->text =
        "Version " + std::string(links_.backendEnvironment() == "dev" ? "v" : "") + appVersionText_;
    setupButtons();
    const PlayerBean& player = game_.currentPlayer;
    parts_.playerName->text = "PLAYER NAME: " + (player.displayName.empty() ? "NONE" : player.displayName);
    parts_.playerId->text = "ID: " + player.id;
    // The key's presence alone locks the name; its value is not looked at. Storing 0 in
    // onChangeNameButtonClick therefore locks it just as well.
    const bool nameChangeable = !runtime_.preferences().has(Utility::CHANGE_NAME_DONE);
    parts_.nameButton->interactable = nameChangeable;
    parts_.nameButton->node().get<Image>()->material = nameChangeable ? ImageMaterial::Normal : ImageMaterial::Grey;
    // A name with "Guest" anywhere in it, such as "Guest42", counts as not yet chosen and the
    // button offers "Choose".
    const bool guestName = player.displayName.empty() || player.displayName.find("Guest") != std::string::npos;
    parts_.nameButtonLabel->text = guestName ? "Choose" : "Change";
    setupSocials();
}

void SettingsManager::setupButtons() {
    setupToggleButton(*parts_.musicToggle, Utility::MUSIC_ON);
    setupNotificationButton();
    setupToggleButton(*parts_.sfxToggle, Utility::SFX_ON);
    parts_.privacyLabel->text = consentRulesApply() ? "MANAGE PRIVACY" : "PRIVACY";
}

// Only the Google row is shown. The Game Center label is still filled although its row is hidden,
// so it is right if the row is switched on.
void SettingsManager::setupSocials() {
    parts_.googleRow->setActive(true);
    parts_.gameCenterRow->setActive(false);
    parts_.googleButtonLabel->text = game_.currentPlayer.userIdentities.contains(kGoogleId) ? "DISCONNECT" : "CONNECT";
    parts_.gameCenterButtonLabel->text =
        game_.currentPlayer.userIdentities.contains(kGameCenterId) ? "DISCONNECT" : "CONNECT";
    parts_.restorableIdPanel->setActive(!game_.currentPlayer.restorableId.empty());
}

// ON: the track reads "OFF" on the left and the knob "ON" on the right; OFF the other way round.
void SettingsManager::showSwitch(Node& toggle, bool on) {
    // Depends on the order of the children: the track is child 0, the knob child 1, and the knob's
    // label is the knob's own child 0. Reordering them in the builder breaks all three switches.
    Node& track = *toggle.child(0);
    Node& knob = *toggle.child(1);
    track.get<Text>()->text = on ? "OFF" : "ON";
    track.rect.position.x = on ? -40.0f : 40.0f;
    knob.child(0)->get<Text>()->text = on ? "ON" : "OFF";
    knob.get<Image>()->color = on ? kOnKnob : kOffKnob;
    knob.rect.position.x = on ? 44.0f : -44.0f;
}

void SettingsManager::setupToggleButton(Node& parent, const char* option) {
    // An option never saved counts as on.
    showSwitch(parent, runtime_.preferences().getInt(option, 1) == 1);
}

// The system asks for a permission before notifications show, and it has not been given.
bool SettingsManager::permissionNeeded() const {
    // Up to Android 12 the answer is false even without a grant, as the system has no such
    // permission to ask for there.
    return !runtime_.notificationPermission().granted() && androidMajorVersion(runtime_.device().operatingSystem) > 12;
}

bool SettingsManager::notificationsShownOff() const {
    // Either reason is enough: a saved 1 still shows as off while the permission is missing.
    return runtime_.preferences().getInt(Utility::NOTIFS_ON, 1) != 1 || permissionNeeded();
}

void SettingsManager::setupNotificationButton() {
    Preferences& preferences = runtime_.preferences();
    // Read before the preference may be changed below. The 0 written there lasts: if the
    // permission is given later in the system's settings, the switch stays off until the player
    // turns it on.
    const bool off = notificationsShownOff();
    // Turned on, but the system took the permission back: the switch says what will happen.
    if (off && permissionNeeded() && preferences.getInt(Utility::NOTIFS_ON, 1) == 1)
        preferences.setInt(Utility::NOTIFS_ON, 0);
    showSwitch(*parts_.notifToggle, !off);
}

void SettingsManager::onMusicButtonClick() {
    playChoose();
    Preferences& preferences = runtime_.preferences();
    // On a fresh install the key is absent and reads as 1, so the first tap turns the music off
    // and stores 0.
    const bool turnOff = preferences.getInt(Utility::MUSIC_ON, 1) != 0;
    showSwitch(*parts_.musicToggle, !turnOff);
    preferences.setInt(Utility::MUSIC_ON, turnOff ? 0 : 1);
    // Music may be playing already, so its volume has to change along with the preference.
    if (SoundManager* sound = SoundManager::Instance) {
        if (turnOff)
            sound->muteMusicVolume();
        else
            sound->setMusicVolume(sound->originalVolume);
    }
}

// Works like the music switch but only stores the choice; the sound manager is not told here.
void SettingsManager::onSfxButtonClick() {
    playChoose();
    Preferences& preferences = runtime_.preferences();
    const bool turnOff = preferences.getInt(Utility::SFX_ON, 1) != 0;
    showSwitch(*parts_.sfxToggle, !turnOff);
    preferences.setInt(Utility::SFX_ON, turnOff ? 0 : 1);
}

void SettingsManager::onNotifButtonClick() {
    playChoose();
    Preferences& preferences = runtime_.preferences();
    // Tests what the switch shows, not only the saved value. With a saved 1 but no permission, a
    // tap means "turn on" and goes on to the request below.
    if (!notificationsShownOff()) {
        showSwitch(*parts_.notifToggle, false);
        preferences.setInt(Utility::NOTIFS_ON, 0);
        return;
    }
    // Shared by the direct path and the permission's answer, so the switch and the preference
    // change together, and only once notifications may show.
    auto switchOn = [this] {
        showSwitch(*parts_.notifToggle, true);
        runtime_.preferences().setInt(Utility::NOTIFS_ON, 1);
    };
    if (!permissionNeeded()) {
        switchOn();
        return;
    }
    // A refusal changes nothing.
    runtime_.notificationPermission().request([switchOn](PermissionAnswer answer) {
        if (answer == PermissionAnswer::Granted) switchOn();
    });
}

// One button for both directions: the presence of the identity decides between unlinking and
// signing in, matching the label set by setupSocials.
void SettingsManager::onGoogleButtonClick() {
    playChoose();
    if (!game_.currentPlayer.userIdentities.contains(kGoogleId)) {
        OnSignIn();
        return;
    }
    links_.unlinkGoogle([this] {
        game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
        // Erased before init, which reads the identities to choose between "CONNECT" and
        // "DISCONNECT".
        game_.currentPlayer.userIdentities.erase(kGoogleId);
        init();
    });
}

// First of three steps: the platform sign-in, then OnAuthenticationFinished, then the link at the
// backend. The loading screen shown here is hidden again when the sign-in answers.
void SettingsManager::OnSignIn() {
    game_.displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
    runtime_.googleSignIn().signIn([](SignInResult result) {
        // The answer may come after a reload: it belongs to whichever settings panel is there now.
        if (Instance != nullptr) Instance->OnAuthenticationFinished(result);
    });
}

void SettingsManager::OnAuthenticationFinished(const SignInResult& result) {
    game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    // A failure and a cancellation both end here without a popup and leave the account unlinked;
    // they differ only in the log.
    if (result.outcome == SignInResult::Outcome::Failed) {
        Log::warning("Got Error: " + result.message);
        return;
    }
    if (result.outcome == SignInResult::Outcome::Cancelled) {
        Log::info("Canceled");
        return;
    }
    // Signing in alone links nothing: the code it returned goes to the backend, and only its
    // success marks the identity.
    links_.linkGoogle(
        result.authCode, [] { if (Instance != nullptr) Instance->linkSucceeded(kGoogleId); },
        [](const BackendError& error) {
            if (Instance != nullptr) Instance->linkFailed(error, true);
        });
}

void SettingsManager::onGameCenterButtonClick() {
    playChoose();
    // Unlinking mirrors the Google button. Linking takes a single call here, without the separate
    // sign-in step.
    if (game_.currentPlayer.userIdentities.contains(kGameCenterId)) {
        links_.unlinkGameCenter([this] {
            game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
            game_.currentPlayer.userIdentities.erase(kGameCenterId);
            init();
        });
        return;
    }
    links_.linkGameCenter([] { if (Instance != nullptr) Instance->linkSucceeded(kGameCenterId); },
                          [](const BackendError& error) {
                              if (Instance != nullptr) Instance->linkFailed(error, false);
                          });
}

// Only the presence of an identity is read; the account itself is never kept or logged on the device.
void SettingsManager::linkSucceeded(const char* identity) {
    Log::info("link success!");
    game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    // The text is only a mark, as this class tests the key and not the value. It spares fetching
    // the player again before the labels are redrawn.
    game_.currentPlayer.userIdentities[identity] = "linked";
    init();
}

void SettingsManager::linkFailed(const BackendError& error, bool google) {
    Log::error("error " + error.report());
    game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    // Both codes are handled as an account that already has a player: the popup offers to load it,
    // and no error is shown.
    if (error.errorCode == 1011 || error.errorCode == 1012) {
        Log::info("existing account");
        parts_.existingAccountPop->setActive(true);
        // The flag remembers which platform was tried until the player answers the popup;
        // loadExistingAccount picks its preference by it.
        if (google)
            game_.addOrUpdateFlag(EXISTING_ACCOUNT_GOOGLE, 1);
        else
            game_.addOrUpdateFlag(EXISTING_ACCOUNT_GAME_CENTER, 1);
        return;
    }
    game_.displayErrorPop(ErrorPop::SHOW, "UNKNOWN ERROR", ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY);
}

// The popup serves both platforms, so both flags are cleared. One left behind would make a later
// loadExistingAccount ask for the wrong platform as well.
void SettingsManager::cancelExistingAccount() {
    parts_.existingAccountPop->setActive(false);
    game_.deleteFlag(EXISTING_ACCOUNT_GOOGLE);
    game_.deleteFlag(EXISTING_ACCOUNT_GAME_CENTER);
}

// The next start signs in to that account on the platform again, and logs in to it only when that succeeds.
void SettingsManager::loadExistingAccount() {
    Preferences& preferences = runtime_.preferences();
    // deleteFlag's result tells whether the flag was set, so the test also uses the flag up and
    // only the platform that was tried gets its preference.
    if (game_.deleteFlag(EXISTING_ACCOUNT_GOOGLE)) preferences.setString(Utility::RETRIEVE_PLAYER_WITH_GOOGLE, "1");
    if (game_.deleteFlag(EXISTING_ACCOUNT_GAME_CENTER))
        preferences.setString(Utility::RETRIEVE_PLAYER_WITH_GAME_CENTER, "1");
    parts_.existingAccountPop->setActive(false);
    // The reload comes last, because the preferences above are meant for the start that follows.
    game_.reload();
}

void SettingsManager::restore() {
    const std::string restorableId = game_.currentPlayer.restorableId;
    // Nothing is wiped unless there is an account to go back to.
    if (restorableId.empty()) return;
    Preferences& preferences = runtime_.preferences();
    // The wipe must come before the two writes below, or it would take the restored id with it.
    preferences.deleteAll();
    preferences.setString(Utility::PLAYER_ID, restorableId);
    preferences.setInt(Utility::EXISTING_ACCOUNT_ALREADY_CHECKED, 1);
    // The login id's own file follows, or the next start would go back to this account.
    LoginIdFile(runtime_.dataDirectory()).write(restorableId);
    game_.reload();
}

void SettingsManager::onPrivacyButtonClick() {
    playChoose();
    runtime_.openWebPage(kPrivacyPage);
}

void SettingsManager::onTOSButtonClick() {
    playChoose();
    runtime_.openWebPage(kTermsPage);
}

// Hides the failure text and the option list left from an earlier use before the popup appears.
void SettingsManager::onSupportButtonClick() {
    playChoose();
    parts_.supportFailure->node().setActive(false);
    parts_.supportSubjectOptions->setActive(false);
    parts_.supportPop->setActive(true);
}

void SettingsManager::toggleSupportSubjects() {
    Node& options = *parts_.supportSubjectOptions;
    // Flips the list's own active state, so no separate field has to be kept in step with it.
    options.setActive(!options.activeSelf());
}

void SettingsManager::chooseSupportSubject(const std::string& subject) {
    parts_.supportSubject->text = subject;
    parts_.supportSubjectOptions->setActive(false);
}

// Checks both fields, sends the trimmed texts with the chosen subject, and closes the popup only
// when the backend confirms. The failure text is hidden before each attempt, so an old one cannot
// be taken for the new result.
void SettingsManager::sendSupportMsg() {
    playChoose();
    InputField& message = *parts_.supportMsg;
    InputField& email = *parts_.supportEmail;
    // Both checks run before the return, so one press marks both missing fields.
    const bool messageMissing = blank(message.text);
    const bool emailMissing = blank(email.text);
    if (messageMissing || emailMissing) {
        if (messageMissing) {
            message.placeholder = " Field Required !";
            message.placeholderColor = kRequired;
        }
        if (emailMissing) {
            email.placeholder = "Email required !";
            email.placeholderColor = kRequired;
        }
        return;
    }
    parts_.supportFailure->node().setActive(false);
    Json parameters = Json::object();
    parameters["msg"] = trimmed(message.text);
    parameters["email"] = trimmed(email.text);
    parameters["subject"] = parts_.supportSubject->text;
    game_.backend().callCloudScript(
        "sendSupportMessage",
        [](const CloudScriptResult& result) {
            // Without a panel there is nothing left to update, and the reply is dropped.
            if (Instance == nullptr) return;
            Instance->game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
            Utility::showPlayfabLogs(result.logs);
            const auto map = resultMap(result);
            // Success needs a readable map that also has the status. A reply without an error but
            // lacking either one is shown as a failure.
            if (map && hasStatus(*map)) {
                Instance->closeSupportPop();
                return;
            }
            // The message stays, so the player can send it again.
            if (result.error) Log::error(result.error->stackTrace);
            Instance->parts_.supportFailure->node().setActive(true);
        },
        parameters);
}

// Also runs after a successful send, so the next message starts with empty fields.
void SettingsManager::closeSupportPop() {
    playDelete();
    parts_.supportPop->setActive(false);
    emptyField(*parts_.supportEmail, kEmailPlaceholder);
    emptyField(*parts_.supportMsg, kMessagePlaceholder);
}

void SettingsManager::onChangeNameButtonClick() {
    playChoose();
    // Once the name is the backend's and the choice recorded, the button stays off on this device.
    game_.showChangeNamePopup([] {
        if (Instance == nullptr) return;
        // Written only in this callback, so closing the name popup without a change leaves the
        // button usable.
        Instance->runtime_.preferences().setInt(Utility::CHANGE_NAME_DONE, 0);
        Instance->node().setActive(false);
    });
}

void SettingsManager::onResetButtonClick() {
    playChoose();
    parts_.resetPop->setActive(true);
}

void SettingsManager::cancelReset() {
    playDelete();
    parts_.resetPop->setActive(false);
}

// Everything this device keeps of the game goes: the next start is a new player's first.
void SettingsManager::reset() {
    // Closes the confirmation through the cancel path, which also plays its sound; the reset
    // itself goes on.
    cancelReset();
    runtime_.preferences().deleteAll();
    // The login id is kept in a file outside the preferences too. If it stayed, the next start
    // could return to the old account.
    LoginIdFile(runtime_.dataDirectory()).erase();
    game_.deleteOldChapterFolders(true);
    game_.reload();
}

// Support text not yet sent is dropped, so it does not reappear when the panel is next opened.
void SettingsManager::closeSettings() {
    playDelete();
    node().setActive(false);
    emptyField(*parts_.supportEmail, kEmailPlaceholder);
    emptyField(*parts_.supportMsg, kMessagePlaceholder);
}

}  // namespace kav
