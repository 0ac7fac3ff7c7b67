#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "backend/ApiReply.h"
#include "backend/PlayerStore.h"
#include "backend/SignInCodes.h"
#include "platform/data/Json.h"

namespace kav {

// What the call handlers share. Readers of request members answer InvalidParams for a missing or wrong
// member.
std::expected<std::string, ApiError> requiredText(const Json& body, std::string_view name);
// A boolean option; absent counts as false.
bool optionFlag(const Json& body, std::string_view name);

// The platform account a sign-in code in member `name` stands for; `refusal` when the code is unknown,
// used or expired.
std::expected<std::string, ApiError> redeemSignInCode(SignInCodes& codes, const Json& body, std::string_view name,
                                                      ApiErrorKind refusal, std::int64_t nowMs);

// Saves the player; a storage failure becomes InternalServerError.
std::expected<void, ApiError> savePlayer(PlayerStore& store, const Account& account);

ApiError invalidParams(std::string message);
ApiError storageFailure(std::string message);

}  // namespace kav
