/*
 * Small helpers that let call handlers read request members and pass failures on as ApiError
 * values. A handler returns the error it gets, and invalidParams() and storageFailure() keep the
 * kind and wording the same across calls.
 */
#include "backend/CallSupport.h"

namespace kav {

std::expected<std::string, ApiError> requiredText(const Json& body, std::string_view name) {
    const Json* member = findMember(body, name);
    // The type test must come before the reference to the text, which throws for a member of
    // another type.
    if (!member || !member->is_string() || member->get_ref<const std::string&>().empty())
        return std::unexpected(invalidParams(std::string(name) + " must be a non-empty text"));
    return member->get<std::string>();
}

bool optionFlag(const Json& body, std::string_view name) {
    const Json* member = findMember(body, name);
    // A value that cannot be read as a boolean counts as false, just like an absent one.
    return member && readBoolLenient(*member).value_or(false);
}

std::expected<std::string, ApiError> redeemSignInCode(SignInCodes& codes, const Json& body, std::string_view name,
                                                      ApiErrorKind refusal, std::int64_t nowMs) {
    auto code = requiredText(body, name);
    // A missing or empty member stays InvalidParams; `refusal` is only for a code that was given
    // and turned down.
    if (!code) return std::unexpected(code.error());
    // The code is used up here, so a caller that fails later cannot redeem it again.
    auto account = codes.redeem(*code, nowMs);
    if (!account) return std::unexpected(ApiError{refusal, "the sign-in code is unknown, used or expired"});
    return *account;
}

std::expected<void, ApiError> savePlayer(PlayerStore& store, const Account& account) {
    auto saved = store.save(account);
    if (!saved) return std::unexpected(storageFailure(saved.error()));
    return {};
}

ApiError invalidParams(std::string message) { return {ApiErrorKind::InvalidParams, std::move(message)}; }

ApiError storageFailure(std::string message) {
    return {ApiErrorKind::InternalServerError, "storage failed: " + std::move(message)};
}

}  // namespace kav
