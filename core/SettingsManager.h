#pragma once

#include <string>
#include <vector>

#include "platform/ui/Behaviour.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class AccountLinks;
struct BackendError;
class Button;
class GameManager;
class InputField;
class Node;
class Runtime;
class Text;
struct SignInResult;

// The settings panel: the app's version, the player's name and id, the music, notification and sound-effect
// switches (kept in "MUSIC_ON", "NOTIFS_ON" and "SFX_ON"), the platform-account link, the restore of a previous
// account, the privacy and terms pages, the support message, the display-name change and a full reset of the game
// on this device. The panel re-reads everything each time it is filled.
class SettingsManager : public Behaviour, public SingleInstance<SettingsManager> {
public:
    // The panel's parts, as its builder made them.
    struct Parts {
        Node* supportPop = nullptr;
        Node* resetPop = nullptr;
        Text* playerName = nullptr;
        Button* nameButton = nullptr;
        Text* nameButtonLabel = nullptr;
        Node* musicToggle = nullptr;
        Node* notifToggle = nullptr;
        Node* sfxToggle = nullptr;
        Text* googleButtonLabel = nullptr;
        Node* googleRow = nullptr;
        Text* gameCenterButtonLabel = nullptr;
        Node* gameCenterRow = nullptr;
        Text* playerId = nullptr;
        InputField* supportMsg = nullptr;
        InputField* supportEmail = nullptr;
        Text* supportSubject = nullptr;  // the drop-down's selected option
        Node* supportSubjectOptions = nullptr;
        Text* supportFailure = nullptr;
        Text* appVersion = nullptr;
        Node* existingAccountPop = nullptr;
        Node* restorableIdPanel = nullptr;
        Text* privacyLabel = nullptr;
    };

    static constexpr const char* kPrivacyPage = "https://www.velmora.example/kav/privacy";
    static constexpr const char* kTermsPage = "https://www.velmora.example/kav/terms";
    // What the support drop-down offers.
    static const std::vector<std::string> kSupportSubjects;

    SettingsManager(Runtime& runtime, GameManager& game, AccountLinks& links, std::string appVersionText,
                    Parts parts);

    void init();
    void setupButtons();
    void setupSocials();
    void setupToggleButton(Node& parent, const char* option);
    void setupNotificationButton();

    void onMusicButtonClick();
    void onSfxButtonClick();
    void onNotifButtonClick();

    void onGoogleButtonClick();
    void OnSignIn();
    void OnAuthenticationFinished(const SignInResult& result);
    void onGameCenterButtonClick();
    void cancelExistingAccount();
    void loadExistingAccount();
    void restore();

    void onPrivacyButtonClick();
    void onTOSButtonClick();

    void onSupportButtonClick();
    // The subject drop-down opens and closes; choosing an option closes it.
    void toggleSupportSubjects();
    void chooseSupportSubject(const std::string& subject);
    void sendSupportMsg();
    void closeSupportPop();

    void onChangeNameButtonClick();

    void onResetButtonClick();
    void reset();
    void cancelReset();

    void closeSettings();

private:
    void showSwitch(Node& toggle, bool on);
    bool notificationsShownOff() const;
    bool consentRulesApply() const;
    bool permissionNeeded() const;
    void linkSucceeded(const char* identity);
    // A platform account that belongs to another player offers to load that player instead.
    void linkFailed(const BackendError& error, bool google);
    void playChoose();
    void playDelete();

    Runtime& runtime_;
    GameManager& game_;
    AccountLinks& links_;
    std::string appVersionText_;
    Parts parts_;
};

}  // namespace kav
