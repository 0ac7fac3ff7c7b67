#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace kav {

// Stands in for a platform's identity service: a code names one platform account, can be redeemed
// once, and expires five minutes after it was issued. Times are the server clock in milliseconds.
class SignInCodes {
public:
    static constexpr std::int64_t kLifetimeMs = 5 * 60 * 1000;

    std::string issue(std::string accountId, std::int64_t nowMs);
    // The account the code names; nullopt for an unknown, used or expired code.
    std::optional<std::string> redeem(const std::string& code, std::int64_t nowMs);

private:
    struct Issued {
        std::string accountId;
        std::int64_t expiresMs;
    };
    void forgetExpired(std::int64_t nowMs);

    std::map<std::string, Issued> codes_;
};

}  // namespace kav
