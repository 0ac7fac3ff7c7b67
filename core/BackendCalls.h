#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/CloudScriptCallInfo.h"
#include "platform/data/Json.h"

namespace kav {

// What the game core asks of the backend client above it (the login, the ticket count, cloud scripts and player
// events), so that core never reaches up into the folder that talks to the backend.
class BackendCalls {
public:
    virtual void newLogin() = 0;
    virtual void getTicketInfo() = 0;
    // Spends `amount` of a virtual currency ("GM", "CS", "TK") on the backend; the record takes the new balance.
    virtual void consumeResources(const std::string& currency, int amount) = 0;
    // The call path: `action` runs with the script's answer, on the main thread.
    virtual void callCloudScript(const std::string& functionName, CloudScriptAction action,
                                 std::optional<Json> parameters = std::nullopt, bool transparent = true) = 0;
    // The same without loading screen or time-out watch.
    virtual void callAsyncCloudScript(const std::string& functionName, CloudScriptAction action,
                                      std::optional<Json> parameters = std::nullopt) = 0;
    // The player's public display name; `action` runs once the backend has taken it.
    virtual void UpdateUserTitleDisplayName(const std::string& name, std::function<void()> action,
                                            bool showLoading) = 0;
    // A player event on the backend; its success and failure are only logged.
    virtual void logPlayfabEvent(const std::string& eventName, const std::optional<Json>& parameters) = 0;

protected:
    ~BackendCalls() = default;
};

}  // namespace kav
