/*
 * Attaches a Google or Game Center account to the calling player and detaches it again. Linking
 * first redeems the sign-in code for the platform account it stands for, then hands that to the
 * shared link(); unlinking needs no code. Changes are made on accounts in memory and last only
 * once savePlayer has stored them.
 */
#include "backend/CallSupport.h"
#include "backend/ClientCalls.h"

namespace kav {
namespace {

// Links the platform account `value` to the caller. An account another player holds moves only with
// "ForceLink"; a caller linked to a different account must unlink first.
CallResult link(CallRequest& request, Identity identity, const std::string& value) {
    Account& caller = *request.caller;
    // A reference into the caller's account: assigning or resetting it edits the account that is
    // saved below.
    std::optional<std::string>& linked = identityOf(caller, identity);
    // Linking the same account again succeeds without a write, so a repeated request does no harm.
    if (linked == value) return Json::object();
    if (linked) return std::unexpected(ApiError{ApiErrorKind::AccountAlreadyLinked, "another account is linked"});
    // The caller does not hold `value` at this point, so a holder found here is another player.
    auto holder = request.state.store.findBy(identity, value);
    if (!holder) return std::unexpected(storageFailure(holder.error()));
    if (*holder) {
        if (!optionFlag(request.body, "ForceLink"))
            return std::unexpected(ApiError{ApiErrorKind::LinkedAccountAlreadyClaimed, "another player holds it"});
        // The old holder is released and saved before the caller takes the account, so the store
        // is not asked to keep one identity on two players.
        identityOf(**holder, identity).reset();
        if (auto saved = savePlayer(request.state.store, **holder); !saved) return std::unexpected(saved.error());
    }
    linked = value;
    if (auto saved = savePlayer(request.state.store, caller); !saved) return std::unexpected(saved.error());
    return Json::object();
}

// Unlike a repeated link, a repeated unlink is an error, because nothing is linked any more.
CallResult unlink(CallRequest& request, Identity identity) {
    Account& caller = *request.caller;
    std::optional<std::string>& linked = identityOf(caller, identity);
    if (!linked) return std::unexpected(ApiError{ApiErrorKind::AccountNotLinked, "no such account is linked"});
    linked.reset();
    if (auto saved = savePlayer(request.state.store, caller); !saved) return std::unexpected(saved.error());
    return Json::object();
}

}  // namespace

CallResult linkGoogleAccount(CallRequest& request) {
    // A code that cannot be redeemed ends the call here, before either account is touched.
    auto account = redeemSignInCode(request.state.googleCodes, request.body, "ServerAuthCode",
                                    ApiErrorKind::InvalidGoogleToken, request.nowMs);
    if (!account) return std::unexpected(account.error());
    return link(request, Identity::Google, *account);
}

CallResult unlinkGoogleAccount(CallRequest& request) { return unlink(request, Identity::Google); }

CallResult linkGameCenterAccount(CallRequest& request) {
    auto account = redeemSignInCode(request.state.gameCenterCodes, request.body, "GameCenterId",
                                    ApiErrorKind::InvalidParams, request.nowMs);
    if (!account) return std::unexpected(account.error());
    return link(request, Identity::GameCenter, *account);
}

CallResult unlinkGameCenterAccount(CallRequest& request) { return unlink(request, Identity::GameCenter); }

}  // namespace kav
