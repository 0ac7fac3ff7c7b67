/*
 * Takes the game from its start to the home page through a chain of backend calls, each begun in
 * the reply to the one before. A login, either with this device's own id or by restoring a
 * platform account, leads to the title data, which decides whether this build may play. Then a new
 * account goes through its creation script and an existing one has its record loaded, and both end
 * in setupHomePage. The login id is kept twice, in the preferences and in a file, and the code
 * that creates, restores or erases it handles both places.
 */
#include <chrono>
#include <random>

#include "core/CloudScriptReply.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/utility/LoginIdFile.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/TitleConfig.h"
#include "core/utility/UtilityValues.h"
#include "online/GuestName.h"
#include "online/IronSourceManager.h"
#include "online/NotificationManager.h"
#include "online/PlayFabManager.h"
#include "platform/log/Log.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/PlatformSignIn.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

constexpr const char* kUnreadablePlayer = "Your game data could not be read. Please retry";

// Counts whole seconds from the epoch of the value given. With local time the result is a wall
// clock count, to be compared only with other local counts.
std::int64_t unixSeconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// Gives nullopt for a missing key, for text that does not parse and for JSON that is not an
// object. Only the last two are logged, since a missing key is left to the caller to judge.
std::optional<Json> titleValue(const TitleData& data, const char* key) {
    const auto entry = data.find(key);
    if (entry == data.end()) return std::nullopt;
    auto parsed = parseJson(entry->second);
    if (!parsed || !parsed->is_object()) {
        Log::warning(std::string("title data \"") + key + "\" is not a JSON object");
        return std::nullopt;
    }
    return *parsed;
}

}  // namespace

// A restore request is a mark in the preferences that works once: it is deleted before the sign-in
// starts, so a failed restore is not repeated at the next start. With both marks set Google goes
// first, and the other one stays for a later login.
void PlayFabManager::newLogin() {
    Preferences& preferences = runtime_.preferences();
    if (preferences.has(Utility::RETRIEVE_PLAYER_WITH_GOOGLE)) {
        preferences.deleteKey(Utility::RETRIEVE_PLAYER_WITH_GOOGLE);
        loginWithGoogleToRestore();
    } else if (!preferences.has(Utility::RETRIEVE_PLAYER_WITH_GAME_CENTER)) {
        normalLogin();
    } else {
        preferences.deleteKey(Utility::RETRIEVE_PLAYER_WITH_GAME_CENTER);
        loginWithGameCenterToRestore();
    }
}

// Logs in with the id this device already has, or makes one. Only when no id was kept are a new
// one stored in both places and the first-run preferences written; doing that for a known player
// would reset their onboarding.
void PlayFabManager::normalLogin() {
    Preferences& preferences = runtime_.preferences();
    const LoginIdFile loginIdFile(runtime_.dataDirectory());
    std::string customId;
    if (auto kept = loginIdFile.reconcile(preferences)) {
        customId = *kept;
    } else {
        preferences.setInt(Utility::EXISTING_ACCOUNT_ALREADY_CHECKED, 1);
        customId = newCustomId();
        preferences.setString(Utility::PLAYER_ID, customId);
        loginIdFile.write(customId);
        initPrefs();
    }
    // An id from an earlier successful login of this game object wins over the stored one, so a
    // repeated login stays on the same account.
    if (!game_->userId.empty()) customId = game_->userId;
    game_->displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
    client_.loginWithCustomId(customId, true, [this, customId](std::expected<LoginResult, BackendError> login) {
        if (!login) {
            onError(login.error());
            return;
        }
        loginAction(*login);
        // Set only after a successful login; a failed one leaves the previous userId in place.
        game_->userId = customId;
    });
}

// The device, the time and a random part: two devices that share an id and start in the same second still get
// accounts of their own.
std::string PlayFabManager::newCustomId() {
    constexpr const char* kHex = "0123456789abcdef";
    std::string randomPart;
    std::uniform_int_distribution<int> digit(0, 15);
    // Twelve hex digits give 16^12, about 2.8 * 10^14, different endings.
    for (int i = 0; i < 12; ++i) randomPart += kHex[digit(runtime_.random())];
    return deviceUniqueIdentifier() + std::to_string(unixSeconds(runtime_.wallClock().utcNow())) + "-" + randomPart;
}

void PlayFabManager::loginWithGoogleToRestore() { restoreWith(runtime_.googleSignIn()); }

void PlayFabManager::loginWithGameCenterToRestore() { restoreWith(runtime_.gameServicesSignIn()); }

// Shared by both platforms; they differ in what a failed sign-in does and in which login call
// takes the auth code.
void PlayFabManager::restoreWith(PlatformSignIn& signIn) {
    game_->displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
    // Worked out now and captured as a plain bool, so the callback holds neither this manager nor
    // the sign-in service.
    const bool google = &signIn == &runtime_.googleSignIn();
    signIn.signIn([google](SignInResult signedIn) {
        // The answer may come after a reload: it belongs to whichever manager is there now.
        PlayFabManager* manager = Instance;
        if (manager == nullptr) return;
        // Hidden before the outcome is looked at, so the error popup is not covered; normalLogin
        // puts the overlay up again itself.
        manager->game_->displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
        if (signedIn.outcome != SignInResult::Outcome::Success) {
            if (!google) {
                // The player asked for this restore: they learn it did not happen.
                Log::error("error failed to connect to gamecenter " + signedIn.message);
                manager->game_->displayErrorPop(ErrorPop::SHOW, "UNKNOWN ERROR", ErrorPop::NO_RETRY,
                                                ErrorPop::NO_DYNAMIC_RETRY);
                return;
            }
            // No account chosen: this device's own account goes on.
            Log::warning("the Google sign-in ended without an account: " + signedIn.message);
            manager->normalLogin();
            return;
        }
        auto restored = [manager](std::expected<LoginResult, BackendError> login) {
            manager->game_->displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
            // Nothing has been erased yet at this point, so after a failed restore the device's
            // own id is still there for the next start.
            if (!login) {
                Log::error("error " + login.error().report());
                manager->game_->displayErrorPop(ErrorPop::SHOW, "UNKNOWN ERROR", ErrorPop::NO_RETRY,
                                                ErrorPop::NO_DYNAMIC_RETRY);
                return;
            }
            // The restored account's id replaces this device's own, in both places it is kept.
            manager->runtime_.preferences().deleteAll();
            LoginIdFile(manager->runtime_.dataDirectory()).erase();
            // Has to follow the wipe: setPlayerId returns at once while a PLAYER_ID is stored. The
            // wipe also clears PLAYFAB_ID, which loginAction writes only when it is absent.
            manager->setPlayerId(login->playFabId);
            manager->loginAction(*login);
        };
        if (google)
            manager->client_.loginWithGoogleAccount(signedIn.authCode, false, restored);
        else
            manager->client_.loginWithGameCenter(signedIn.authCode, false, restored);
    });
}

// A restored login brings the account's PlayFab id but not the custom id that normalLogin needs at
// the next start, so that one is fetched here and stored in both places.
void PlayFabManager::setPlayerId(const std::string& playFabId) {
    if (runtime_.preferences().has(Utility::PLAYER_ID)) return;
    client_.getAccountInfo(playFabId, [this, playFabId](std::expected<AccountInfo, BackendError> info) {
        if (!info) {
            onError(info.error());
            return;
        }
        // Another player's login id is never told: there is nothing to keep then.
        if (info->playFabId != playFabId || !info->customId) return;
        Preferences& preferences = runtime_.preferences();
        // Checked a second time because another id may have been stored while the request was
        // under way; the one already there is kept.
        if (preferences.has(Utility::PLAYER_ID)) return;
        preferences.setString(Utility::PLAYER_ID, *info->customId);
        LoginIdFile(runtime_.dataDirectory()).write(*info->customId);
    });
}

void PlayFabManager::loginAction(const LoginResult& login) {
    Preferences& preferences = runtime_.preferences();
    // The first id stored stays until the preferences are wiped; a later login does not overwrite
    // it.
    if (!preferences.has(Utility::PLAYFAB_ID)) preferences.setString(Utility::PLAYFAB_ID, login.playFabId);
    // Whichever of crash reporting and the login is ready second hands over the player id.
    if (game_->deleteFlag(FIREBASE_INITIALIZED)) {
        runtime_.crashReporter().setUserId(login.playFabId);
        runtime_.analytics().setUserId(login.playFabId);
    } else {
        game_->addOrUpdateFlag(PLAYFAB_USER_ID, login.playFabId);
    }
    dataCheck(login.newlyCreated, login.playFabId);
}

void PlayFabManager::dataCheck(bool isNew, const std::string& playfabId) {
    // The ad manager may not exist, and the login goes on without it.
    if (IronSourceManager::Instance != nullptr) IronSourceManager::Instance->setPlayerId(playfabId);
    auto watch = startWatchdog("dataCheck");
    client_.getTitleData({"liveVersions", "config"},
                         [this, isNew, playfabId, watch](std::expected<TitleData, BackendError> data) {
                             // Called before the reply is examined, so an error counts as an
                             // answer too and the watchdog does not treat it as silence.
                             answer(watch);
                             if (!data) {
                                 onError(data.error());
                                 return;
                             }
                             onTitleData(isNew, playfabId, *data);
                         });
}

// Lets the game go on only if "liveVersions" has an object with a "revision" under this build's
// version. With appVersion "1.4.0", an entry {"1.4.0": {"revision": 57}} passes and 57 becomes
// specificRevision; without such an entry the update popup is shown.
void PlayFabManager::onTitleData(bool isNew, const std::string& playfabId, const TitleData& data) {
    if (auto liveVersions = titleValue(data, "liveVersions")) {
        const Json* live = findMember(*liveVersions, settings_.appVersion);
        if (live != nullptr && live->is_object() && findMember(*live, "revision") != nullptr) {
            // Stored before either script call below is started.
            specificRevision = jsonTextForm(*findMember(*live, "revision"));
            if (isNew)
                postCreationService(playfabId, false);
            else
                getPlayer(playfabId);
        } else {
            // The account was created by the login just now, so its creation script still runs,
            // with the result unused: this build may not play, but the account is not left half
            // made.
            if (isNew) postCreationService(playfabId, true);
            game_->showUpdatePop();
        }
    } else {
        // Without the versions no player can be loaded; the player gets a way to start over instead of a splash
        // screen that never ends.
        Log::error("the title data has no \"liveVersions\"");
        game_->displayErrorPop(ErrorPop::SHOW, "UNKNOWN ERROR", ErrorPop::NO_RETRY, ErrorPop::DYNAMIC_RETRY,
                               [this] { reboot(); });
    }
    // Independent of the version check: the config is applied whichever branch ran, and a missing
    // or unreadable one changes nothing.
    if (auto config = titleValue(data, "config")) Utility::applyConfig(*config);
}

// With doNothing set the script still runs on the backend, but its player record is ignored and
// the home page is not started.
void PlayFabManager::postCreationService(const std::string& playerId, bool doNothing) {
    updatePlayerStats("notificationEnabled", 1);
    callCloudScript(
        "postCreationService",
        [this, playerId, doNothing](const CloudScriptResult& result) {
            game_->displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
            auto map = resultMap(result);
            if (!map) {
                // A script error is told also when the result was not going to be used.
                if (!doNothing || result.error) showScriptError(*game_, result);
                return;
            }
            if (doNothing) return;
            // The record has to be read in full before the home page is set up, since that page
            // works on the player it fills in.
            if (!game_->getPlayerDataFromServer(*map, playerId)) {
                refuseMalformedPlayer();
                return;
            }
            game_->startRoutine(game_->setupHomePage(), "setupHomePage");
            // One hour from now in UTC seconds: at 1700000000 the text stored is "1700003600".
            // Reached only for a new player whose record was read.
            runtime_.preferences().setString(Utility::CRYPTO_COLLECTION_TIMESTAMP,
                                             std::to_string(unixSeconds(runtime_.wallClock().utcNow()) + 3600));
        },
        Json{{"playerName", Utility::generateNameFromId(playerId, runtime_.random())}});
}

void PlayFabManager::getPlayer(const std::string& id) {
    callCloudScript("getPlayer", [this, id](const CloudScriptResult& result) { onPlayerResult(result, id); });
}

// The script's logs are shown first, so they are available for a failed call as well.
void PlayFabManager::onPlayerResult(const CloudScriptResult& result, const std::string& id) {
    Utility::showPlayfabLogs(result.logs);
    auto map = resultMap(result);
    if (!map) {
        // No record is better than an empty one: the player sees the error instead.
        showScriptError(*game_, result);
        return;
    }
    if (!game_->getPlayerDataFromServer(*map, id)) {
        refuseMalformedPlayer();
        return;
    }
    if (const Json* oldName = findMember(*map, "oldDisplayName")) {
        // A null counts as no name, like an absent or empty member, and the rename is then
        // skipped.
        const std::string name = oldName->is_null() ? "" : jsonTextForm(*oldName);
        if (!name.empty())
            UpdateUserTitleDisplayName(
                name, [this, name] { game_->currentPlayer.displayName = name; }, true);
    }
    // Asked until the preference holds 1. The home page does not wait for the answer.
    if (runtime_.preferences().getInt(Utility::MAKE_PLAYER_INTERNAL_DATA_PUBLIC) != 1) makePlayerInternalDataPublic();
    game_->startRoutine(game_->setupHomePage(), "setupHomePage");
}

// A record read in part would play on wrong values: the player is told, and the retry starts the game over.
void PlayFabManager::refuseMalformedPlayer() {
    Log::error("the player result is malformed; the game does not start on it");
    game_->displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    game_->displayErrorPop(ErrorPop::SHOW, kUnreadablePlayer, ErrorPop::NO_RETRY, ErrorPop::DYNAMIC_RETRY,
                           [this] { reboot(); });
}

void PlayFabManager::makePlayerInternalDataPublic() {
    callCloudScript("makePlayerInternalDataPublic", [this](const CloudScriptResult& result) {
        // The mark is stored only when the script returned a result; otherwise the request is made
        // again the next time the player is loaded.
        if (result.functionResult)
            runtime_.preferences().setInt(Utility::MAKE_PLAYER_INTERNAL_DATA_PUBLIC, 1);
        else if (result.error)
            showScriptError(*game_, result);
    });
}

// Writes the starting state of a device that has no login id yet. Each info box gets a key made of
// its name and a suffix, such as "mining_info_box".
void PlayFabManager::initPrefs() {
    Preferences& preferences = runtime_.preferences();
    preferences.setInt(Utility::TUTORIAL_ON_GOING, 1);
    // The library's bubble counts too, so it shows like the others.
    for (const char* box : {"investments", "collectibles", "instantTrading", "realEstate", "mining", "stocks",
                            "stocksGraph", "goals", "uplift", "library"})
        preferences.setString(std::string(box) + "_info_box", "0_1000");
    preferences.setInt(Utility::ACHIEVEMENT_CARD_ONBOARDING, 1);
    preferences.setInt(Utility::GOAL_NOTIFICATION, 1);
    preferences.setInt(Utility::PERMISSION_CHANGED, 1);
    preferences.setInt(Utility::ON_BOARDING_STEP, 0);
    // Local time on purpose, unlike the UTC stamps above: the reminders count in seconds of the
    // local wall clock.
    preferences.setString(Utility::INSTALL_TIMESTAMP, std::to_string(unixSeconds(runtime_.wallClock().localNow())));
    // Reminders are on where the permission is granted or the system asks for none; else it is still to ask.
    const bool allowed = runtime_.notificationPermission().granted() || NotificationManager::androidVersion < 13;
    // 1 means on and -1 still to ask. Android 12 gives 1, Android 14 without the permission gives
    // -1, and a device that is not Android has version -1, which is below 13 and so gives 1.
    preferences.setInt(Utility::NOTIFS_ON, allowed ? 1 : -1);
}

}  // namespace kav
