/*
 * Logs a player in by custom id, Google or Game Center and answers a session ticket. Each login
 * checks the title first, then obtains its identity value, from the request itself or by redeeming
 * a sign-in code, and passes it to the shared logIn(). That finds the player, or creates and
 * stores one when the request allows it, and only then issues the session.
 */
#include "backend/CallSupport.h"
#include "backend/ClientCalls.h"
#include "backend/NewPlayer.h"
#include "backend/RandomText.h"

namespace kav {
namespace {

constexpr std::size_t kLongestCustomId = 100;
constexpr int kPlayFabIdAttempts = 8;

// Called ahead of everything else in each login, so a request meant for another title fails before
// its sign-in code is redeemed or a player is created.
std::expected<void, ApiError> checkTitle(const CallRequest& request) {
    auto titleId = requiredText(request.body, "TitleId");
    if (!titleId) return std::unexpected(titleId.error());
    if (*titleId != request.state.titleId)
        return std::unexpected(ApiError{ApiErrorKind::InvalidTitleId, "this server serves another title"});
    return {};
}

// Draws 16 random hex digits and asks the store whether they are taken, up to eight times. A taken
// id leads to another draw, but a store failure ends the search at once, since it says nothing
// about whether the id is free.
std::expected<std::string, ApiError> unusedPlayFabId(PlayerStore& store) {
    for (int attempt = 0; attempt < kPlayFabIdAttempts; ++attempt) {
        std::string id = randomText(16, kUpperHexDigits);
        auto existing = store.find(id);
        if (!existing) return std::unexpected(storageFailure(existing.error()));
        if (!*existing) return id;
    }
    return std::unexpected(ApiError{ApiErrorKind::InternalServerError, "no free player id"});
}

std::expected<Account, ApiError> createPlayer(CallRequest& request, Identity identity, const std::string& value) {
    auto id = unusedPlayFabId(request.state.store);
    if (!id) return std::unexpected(id.error());
    Account account = newAccount(std::move(*id), request.state.catalogue, request.nowMs, request.state.newPlayersStory,
                                 request.state.storyRewardsByChest);
    // Set before the insert, so the stored player can be found by this login from the start.
    identityOf(account, identity) = value;
    if (auto inserted = request.state.store.insert(account); !inserted)
        return std::unexpected(storageFailure(inserted.error()));
    return account;
}

// The player behind `value`, made first when the request asks for it; answers a new session.
CallResult logIn(CallRequest& request, Identity identity, const std::string& value) {
    auto found = request.state.store.findBy(identity, value);
    if (!found) return std::unexpected(storageFailure(found.error()));
    // Noted now because `found` is moved from below; the answer reports it as "NewlyCreated".
    const bool create = !*found;
    if (create && !optionFlag(request.body, "CreateAccount"))
        return std::unexpected(ApiError{ApiErrorKind::AccountNotFound, "no player has that login"});
    // Only the chosen branch runs, so the double dereference of `found` happens only when a player
    // is there.
    auto account =
        create ? createPlayer(request, identity, value) : std::expected<Account, ApiError>(std::move(**found));
    if (!account) return std::unexpected(account.error());
    // Reached only with a player who is in the store, whether found or just inserted, so no ticket
    // is issued for a failed creation.
    return Json{{"PlayFabId", account->playFabId},
                {"SessionTicket", request.state.sessions.issue(account->playFabId)},
                {"NewlyCreated", create}};
}

}  // namespace

CallResult loginWithCustomId(CallRequest& request) {
    if (auto title = checkTitle(request); !title) return std::unexpected(title.error());
    auto customId = requiredText(request.body, "CustomId");
    if (!customId) return std::unexpected(customId.error());
    // The size is in bytes, not characters; exactly 100 still passes.
    if (customId->size() > kLongestCustomId) return std::unexpected(invalidParams("CustomId is too long"));
    return logIn(request, Identity::CustomId, *customId);
}

CallResult loginWithGoogleAccount(CallRequest& request) {
    if (auto title = checkTitle(request); !title) return std::unexpected(title.error());
    auto account = redeemSignInCode(request.state.googleCodes, request.body, "ServerAuthCode",
                                    ApiErrorKind::InvalidGoogleToken, request.nowMs);
    if (!account) return std::unexpected(account.error());
    return logIn(request, Identity::Google, *account);
}

CallResult loginWithGameCenter(CallRequest& request) {
    if (auto title = checkTitle(request); !title) return std::unexpected(title.error());
    // The code is read from "PlayerId" here but from "GameCenterId" when linking; both are
    // redeemed against the same gameCenterCodes.
    auto account = redeemSignInCode(request.state.gameCenterCodes, request.body, "PlayerId",
                                    ApiErrorKind::InvalidParams, request.nowMs);
    if (!account) return std::unexpected(account.error());
    return logIn(request, Identity::GameCenter, *account);
}

}  // namespace kav
