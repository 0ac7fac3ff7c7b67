/*
 * Sorts a script's answer into three outcomes: no result map, a status that isn't success, or
 * success. Both failing paths return early, so a payment given back is never followed by
 * `succeeded`.
 */
#include "moneygames/MoneyGameReply.h"

#include <utility>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/GameManager.h"
#include "platform/log/Log.h"

namespace kav {

// The reply moves into the returned handler and lives as long as it does. The game is held by
// reference and must outlive the call.
CloudScriptAction moneyGameReply(GameManager& game, MoneyGameReply reply) {
    // The call path has told its watchdog of the answer before this runs.
    return [&game, reply = std::move(reply)](const CloudScriptResult& result) {
        game.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
        Log::debug("script ran " + std::to_string(result.executionTimeSeconds) + " s");
        Utility::showPlayfabLogs(result.logs);
        const std::optional<Json> map = resultMap(result);
        if (!map) {
            if (reply.payment) reply.payment->giveBack(game);
            showScriptError(game, result);
            if (reply.failed) reply.failed();
            return;
        }
        Log::debug("script result: " + dumpJson(*map));
        if (!hasStatus(*map)) {
            // The payment goes back before the caller's handlers run, so they already see the
            // record with it returned.
            if (reply.payment) reply.payment->giveBack(game);
            if (reply.refused) reply.refused(*map);
            if (reply.failed) reply.failed();
            return;
        }
        if (reply.succeeded) reply.succeeded(*map);
    };
}

void sendMoneyGameScript(GameManager& game, const std::string& functionName, std::optional<Json> arguments,
                         MoneyGameReply reply) {
    game.backend().callCloudScript(functionName, moneyGameReply(game, std::move(reply)), std::move(arguments),
                                   Overlay::TRANSPARENT);
}

}  // namespace kav
