// Links of platform accounts to the player, for the settings panel.
#include "core/GameManager.h"
#include "online/PlayFabManager.h"
#include "platform/log/Log.h"
#include "platform/services/PlatformSignIn.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

// The caller's handler runs after success; a failure hides the overlay and is only logged.
BackendCallback<void> unlinked(GameManager& game, std::function<void()> action, std::string failureLog) {
    // The callback keeps the game by reference, so the GameManager has to exist until the backend
    // answers.
    return [&game, action = std::move(action),
            failureLog = std::move(failureLog)](std::expected<void, BackendError> reply) {
        if (reply) {
            // The overlay is still up at this point; on success, taking it down is left to the
            // caller's handler.
            if (action) action();
            return;
        }
        game.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
        Log::error(failureLog + reply.error().report());
    };
}

// Unlike the unlink callback this one neither logs nor touches the overlay, so both outcomes leave
// that to the caller. Either handler may be empty.
BackendCallback<void> linked(std::function<void()> linkSuccess, std::function<void(const BackendError&)> linkFailure) {
    return [linkSuccess = std::move(linkSuccess),
            linkFailure = std::move(linkFailure)](std::expected<void, BackendError> reply) {
        if (reply) {
            if (linkSuccess) linkSuccess();
        } else if (linkFailure) {
            linkFailure(reply.error());
        }
    };
}

}  // namespace

void PlayFabManager::linkGoogle(const std::string& serverAuth, std::function<void()> linkSuccess,
                                std::function<void(const BackendError&)> linkFailure) {
    game_->displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
    client_.linkGoogleAccount(serverAuth, false, linked(std::move(linkSuccess), std::move(linkFailure)));
}

void PlayFabManager::unlinkGoogle(std::function<void()> action) {
    game_->displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
    client_.unlinkGoogleAccount(unlinked(*game_, std::move(action), "error with unlink google "));
}

// Two steps in a row: the platform sign-in yields an auth code, and only with that code is the
// backend asked to link the account.
void PlayFabManager::linkGameCenter(std::function<void()> linkSuccess,
                                    std::function<void(const BackendError&)> linkFailure) {
    game_->displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
    // The callback is mutable so that the two handlers can be moved on into the link request; it
    // is therefore good for one answer only.
    runtime_.gameServicesSignIn().signIn(
        [linkSuccess = std::move(linkSuccess), linkFailure = std::move(linkFailure)](SignInResult signedIn) mutable {
            // The answer may come after a reload: it belongs to whichever manager is there now.
            PlayFabManager* manager = Instance;
            if (manager == nullptr) return;
            if (signedIn.outcome != SignInResult::Outcome::Success) {
                // A failed sign-in ends here with the overlay hidden. Neither handler is called:
                // linkFailure takes a BackendError, and no backend call was made.
                Log::error("Failed to authenticate " + signedIn.message);
                manager->game_->displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
                return;
            }
            manager->client_.linkGameCenterAccount(signedIn.authCode, false,
                                                   linked(std::move(linkSuccess), std::move(linkFailure)));
        });
}

void PlayFabManager::unlinkGameCenter(std::function<void()> action) {
    game_->displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
    client_.unlinkGameCenterAccount(unlinked(*game_, std::move(action), "error with unlink gamecenter "));
}

}  // namespace kav
