#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/CloudScriptCallInfo.h"
#include "moneygames/GatePayment.h"
#include "platform/data/Json.h"

namespace kav {

class GameManager;

// How a money game's cloud script is answered, the one way every money game settles it: the loading screen
// goes, the script's logs go to the debug log, a script error shows "UNKNOWN ERROR", and only the status
// "succeeded" runs `succeeded` with the result map. A paid action's `payment` is given back when the script
// fails or answers another status; a reply that never comes (a time-out) gives nothing back, since the call
// may still have charged.
//
// Their events name the current story and chapter with Utility::episodesText ("episodes").
//
// The handlers may run after their panel was left: they update the record and queue popups, and touch a view
// only while its panel's `Instance` is still there.
struct MoneyGameReply {
    std::function<void(const Json& map)> succeeded;
    // Another status: nothing changes unless the caller has more to do.
    std::function<void(const Json& map)> refused = {};
    // A script error or another status, after `refused`: where a panel that waits on the answer lets the player on.
    std::function<void()> failed = {};
    std::optional<GatePayment> payment = std::nullopt;
};

// The handler to give the call path.
CloudScriptAction moneyGameReply(GameManager& game, MoneyGameReply reply);

// Calls `functionName` with `arguments` through the game's call path (transparent loading screen), answered as
// above.
void sendMoneyGameScript(GameManager& game, const std::string& functionName, std::optional<Json> arguments,
                         MoneyGameReply reply);

}  // namespace kav
