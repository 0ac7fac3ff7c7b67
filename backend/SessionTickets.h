#pragma once

#include <map>
#include <optional>
#include <string>

namespace kav {

// Session tickets of logged-in players. They live in memory: a restarted server asks for a new login.
class SessionTickets {
public:
    std::string issue(const std::string& playFabId);
    std::optional<std::string> playerOf(const std::string& ticket) const;

private:
    std::map<std::string, std::string> players_;
};

}  // namespace kav
