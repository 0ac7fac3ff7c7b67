#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/Json.h"

namespace kav {

// The ways a player can log in besides the session ticket.
enum class Identity { CustomId, Google, GameCenter };

// One stored player: the account (ids, linked identities, display name) and the game's record.
struct Account {
    std::string playFabId;
    std::optional<std::string> customId;
    std::optional<std::string> googleId;
    std::optional<std::string> gameCenterId;
    std::string displayName;
    std::string pushToken;
    std::int64_t createdMs = 0;
    Json record = Json::object();
};

std::optional<std::string>& identityOf(Account& account, Identity identity);
const std::optional<std::string>& identityOf(const Account& account, Identity identity);

}  // namespace kav
