/*
 * Issues random login tickets and maps each back to its player; a new ticket leaves the player's
 * earlier ones valid.
 */
#include "backend/SessionTickets.h"

#include "backend/RandomText.h"

namespace kav {

std::string SessionTickets::issue(const std::string& playFabId) {
    std::string ticket = playFabId + "-" + randomText(48, kUpperHexDigits);
    players_[ticket] = playFabId;
    return ticket;
}

std::optional<std::string> SessionTickets::playerOf(const std::string& ticket) const {
    const auto found = players_.find(ticket);
    if (found == players_.end()) return std::nullopt;
    return found->second;
}

}  // namespace kav
