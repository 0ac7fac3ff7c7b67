/*
 * Hands out random codes for account ids and trades each back once. Issuing and redeeming both
 * drop expired codes first, so a lookup never meets one.
 */
#include "backend/SignInCodes.h"

#include "backend/RandomText.h"

namespace kav {

std::string SignInCodes::issue(std::string accountId, std::int64_t nowMs) {
    forgetExpired(nowMs);
    std::string code = randomText(40, kLowerHexDigits);
    codes_[code] = Issued{std::move(accountId), nowMs + kLifetimeMs};
    return code;
}

std::optional<std::string> SignInCodes::redeem(const std::string& code, std::int64_t nowMs) {
    forgetExpired(nowMs);
    const auto found = codes_.find(code);
    if (found == codes_.end()) return std::nullopt;
    // Taken out before the erase destroys the entry.
    std::string accountId = std::move(found->second.accountId);
    codes_.erase(found);
    return accountId;
}

void SignInCodes::forgetExpired(std::int64_t nowMs) {
    // With `<=`, a code issued at 1000 is gone from 301000 on.
    std::erase_if(codes_, [nowMs](const auto& entry) { return entry.second.expiresMs <= nowMs; });
}

}  // namespace kav
