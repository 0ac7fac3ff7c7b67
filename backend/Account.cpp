/*
 * Maps each way to log in to the account field that holds its id, so that callers can read or set
 * any of them through one function.
 */
#include "backend/Account.h"

namespace kav {

std::optional<std::string>& identityOf(Account& account, Identity identity) {
    switch (identity) {
        case Identity::Google: return account.googleId;
        case Identity::GameCenter: return account.gameCenterId;
        case Identity::CustomId: break;
    }
    return account.customId;
}

// Shares the switch above; the cast only lets the call compile, since the result leaves as const
// again.
const std::optional<std::string>& identityOf(const Account& account, Identity identity) {
    return identityOf(const_cast<Account&>(account), identity);
}

}  // namespace kav
