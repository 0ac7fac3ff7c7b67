/*
 * Each stock has one bet in the player's record, under "sp500Info"."stocks", which goes from idle
 * to tradeUp or tradeDown and back to idle. Opening takes a stake set by the level and stores it
 * with the price of the moment; closing compares that price with the current one, pays out and
 * clears the bet. All prices come from the market's default seed, so what checkStocks shows is
 * what a trade in the same step uses. Goals and ad bonuses follow from the outcome once the money
 * has moved.
 */
#include "backend/StockScripts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "backend/AdReward.h"
#include "backend/PlayerGoals.h"
#include "backend/StockMarket.h"
#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {

namespace {

// Guards a whole-number cut against a quotient that lands a hair below the whole number it means.
constexpr double kCutSlack = 1e-9;

// Also written after a settlement, so a closed bet looks the same as one never opened.
Json idleBet() { return {{"status", "idle"}, {"tradeAmount", 0.0}, {"bidAmount", 0}}; }

// The record's bets, one for each stock of the market, made idle where missing.
Json& bets(Json& record) {
    // A missing or mistyped level is replaced by an object, while bets already there are kept. The
    // result refers into the record, so a write through it changes the player's data.
    Json& info = record["sp500Info"];
    if (!info.is_object()) info = Json::object();
    Json& stocks = info["stocks"];
    if (!stocks.is_object()) stocks = Json::object();
    for (const MarketStock& stock : kMarketStocks)
        if (!stocks.contains(stock.key)) stocks[std::string(stock.key)] = idleBet();
    return info;
}

// The stock key the client named, or nullopt when it names no stock of the market.
std::optional<std::string> namedStock(const Json& argument) {
    std::string key = argument.is_object() ? textMember(argument, "stocks") : std::string();
    // A key that passes has an entry in bets(), which fills in one for each market stock.
    if (!isMarketStock(key)) return std::nullopt;
    return key;
}

ScriptResult checkStocks(ScriptCall& call) {
    Json values = Json::object();
    for (const MarketStock& stock : kMarketStocks) {
        Json samples = Json::array();
        for (const StockSample& sample : stockHistory(stock.key, call.nowMs))
            samples.push_back({{"date", sample.date}, {"price", sample.price}});
        values[std::string(stock.key)] = std::move(samples);
    }
    // Even this query can change the record, as bets() adds the idle entries that are missing.
    return Json{{"status", "succeeded"},
                {"sp500Info", bets(call.player.record)},
                {"stockValues", std::move(values)},
                {"tradableAmount", stockStake(integerMember(call.player.record, "level", 1))},
                {"secondsToNextUpdate", secondsToNextStockStep(call.nowMs)},
                {"closed", "false"}};
}

ScriptResult openStocksTrade(ScriptCall& call) {
    const auto key = namedStock(call.argument);
    if (!key) return std::unexpected("openStocksTrade: no stock of the market was named");
    const std::string bidType = call.argument.is_object() ? textMember(call.argument, "bidType") : "";
    if (bidType != "Up" && bidType != "Down") return std::unexpected("openStocksTrade: bidType is neither Up nor Down");
    Json& record = call.player.record;
    Json& bet = bets(record)["stocks"][*key];
    // Checked before the payment, so a repeated request neither takes a second stake nor replaces
    // the open bet's price.
    if (textMember(bet, "status") != "idle") return Json{{"status", "tradeOpen"}};
    const std::int64_t stake = stockStake(integerMember(record, "level", 1));
    // The bet is written only after the payment succeeds; a refusal leaves it idle.
    if (!payCash(record, stake, call.nowMs)) return Json{{"status", "notEnoughCash"}};
    // The stake is stored with the bet, so a level gained before closing does not change what is
    // settled.
    bet = {{"status", bidType == "Up" ? "tradeUp" : "tradeDown"},
           {"tradeAmount", stockPrice(*key, call.nowMs)},
           {"bidAmount", stake}};
    Json answer = {{"status", "succeeded"}, {"sp500Info", bets(record)}};
    // A first investment reaches the stock market's first goal.
    if (const auto& goals = goalTable(); goals && advanceGoal(record, *goals, "trading", 0))
        answer["goalAchievedInfo"] = "trading";
    return answer;
}

}  // namespace

// A won bet earns its stake once over for each percent the price moved its way. Up from 100 to 101
// with a stake of 1000 gives (1.01 - 1) * 100 * 1000 = 1000 profit, so 2000 is paid.
StockSettlement settleStockBet(bool up, double last, double reference, std::int64_t stake) {
    // Prices are rounded to the cent, so an unmoved price compares equal. The stake also comes
    // back when either price is 0 or less, which keeps 0 out of the divisions below.
    if (last == reference || last <= 0 || reference <= 0) return {stake, false, true};
    const bool won = up ? last > reference : last < reference;
    const double b = static_cast<double>(stake);
    if (won) {
        // The ratio is turned over for a bet on a fall so that a win is above 1 either way: from
        // 100 down to 99 it is 100 / 99, and a stake of 1000 earns 1010.
        const double ratio = up ? last / reference : reference / last;
        return {stake + static_cast<std::int64_t>(std::trunc((ratio - 1) * 100 * b + kCutSlack)), true, false};
    }
    // The cap keeps the payout from going below 0. Up from 100 to 99 with a stake of 1000 gives
    // 0.99 * 50000 = 49500, cut to 1000, so nothing is paid back.
    const auto loss = std::min(stake, static_cast<std::int64_t>(std::trunc(last / reference * (b * 50) + kCutSlack)));
    return {stake - loss, false, false};
}

namespace {

ScriptResult closeStocksTrade(ScriptCall& call) {
    const auto key = namedStock(call.argument);
    if (!key) return std::unexpected("closeStocksTrade: no stock of the market was named");
    Json& record = call.player.record;
    Json& bet = bets(record)["stocks"][*key];
    const std::string status = textMember(bet, "status");
    // Settling makes the bet idle, so a repeated close ends here and pays nothing.
    if (status != "tradeUp" && status != "tradeDown") return Json{{"status", "noTrade"}};
    const Json* tradeAmount = findMember(bet, "tradeAmount");
    // A stored price that is missing or unreadable counts as 0, which settleStockBet answers with
    // a refund.
    const double reference = tradeAmount ? readNumber(*tradeAmount).value_or(0) : 0;
    const std::int64_t stake = integerMember(bet, "bidAmount");
    const StockSettlement paid = settleStockBet(status == "tradeUp", stockPrice(*key, call.nowMs), reference, stake);
    earn(record, "CS", paid.cashReward);
    // The status, price and stake were read above because this wipes them; the answer below then
    // shows the bet as idle.
    bet = idleBet();
    // The flags and the reward go out as text, and "refund" is present only for a refund.
    Json result = {{"status", "succeeded"},
                   {"sp500Info", bets(record)},
                   {"earn", paid.earn ? "true" : "false"},
                   {"cashReward", std::to_string(paid.cashReward)}};
    if (paid.refund) result["refund"] = "true";
    // What a won bet made above its stake counts as the stock market's revenue.
    const std::int64_t revenue = paid.earn ? std::max<std::int64_t>(0, paid.cashReward - stake) : 0;
    if (const auto& goals = goalTable(); goals && advanceGoal(record, *goals, "trading", revenue))
        result["goalAchievedInfo"] = "trading";
    // A win offers a bonus on the whole payout, and a loss that left nothing one on the stake. A
    // refunded stake above 0 offers none.
    if (paid.earn)
        offerAdBonus(record, AdBonusKind::TradingWin, {paid.cashReward});
    else if (paid.cashReward == 0)
        offerAdBonus(record, AdBonusKind::TradingLoss, {stake});
    return result;
}

}  // namespace

// Each bound belongs to the higher stake: level 9 bets 1000 and level 10 bets 2500. Levels of 0 or
// below bet 1000 too.
std::int64_t stockStake(std::int64_t level) {
    if (level < 10) return 1000;
    if (level < 20) return 2500;
    if (level < 30) return 5000;
    return 10000;
}

void addStockScripts(ScriptRegistry& registry) {
    registry.add("checkStocks", checkStocks);
    registry.add("openStocksTrade", openStocksTrade);
    registry.add("closeStocksTrade", closeStocksTrade);
}

}  // namespace kav
