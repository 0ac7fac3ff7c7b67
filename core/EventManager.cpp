/*
 * Turns game events into calls on the runtime's analytics service. Custom events gain the player's
 * id and level on the way, and maps of currency amounts are rewritten as JSON objects. Starting
 * and finishing a progression are tied together by one stored preference: the finish writes the
 * event's name, and the next start reads it as the place the player came from.
 */
#include "core/EventManager.h"

#include "core/player/PlayerBean.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/shell/Runtime.h"

namespace kav::EventManager {
namespace {

// Works for any container of name and amount pairs. The cast gives all amounts one integer type in
// the JSON, and an empty container gives an empty object, not null.
Json amounts(const auto& byCurrency) {
    Json map = Json::object();
    for (const auto& [currency, amount] : byCurrency) map[currency] = static_cast<std::int64_t>(amount);
    return map;
}

// Removes all occurrences, wherever they stand: "chapter_3_continue" becomes "chapter_3". The
// search restarts from the beginning after each removal, so an occurrence formed by joining the
// two remaining halves is removed as well.
std::string withoutContinue(std::string name) {
    constexpr std::string_view kContinue = "_continue";
    for (auto at = name.find(kContinue); at != std::string::npos; at = name.find(kContinue))
        name.erase(at, kContinue.size());
    return name;
}

}  // namespace

void logCustomEvent(Runtime& runtime, const PlayerBean& player, const std::string& eventName,
                    std::optional<Json> parameters) {
    // Parameters that are missing or not a JSON object give way to an empty object, so the keys
    // below can be added.
    Json map = parameters && parameters->is_object() ? std::move(*parameters) : Json::object();
    if (!map.contains("user_id")) map["user_id"] = player.id;
    if (!map.contains("level")) map["level"] = player.level;
    runtime.analytics().logEvent(eventName, map);
}

void logTutorialEvent(Runtime& runtime, std::int32_t step) { runtime.analytics().tutorial(step); }

void logLevelUpEvent(Runtime& runtime, std::int32_t level, std::int64_t cash, std::int64_t gems, std::int64_t tickets) {
    runtime.analytics().levelUp(level, cash, gems, tickets);
}

void currencyAccrualEvent(Runtime& runtime, const std::string& currency, std::int64_t amount, const std::string& source,
                          CurrencyFlow type) {
    runtime.analytics().currencyAccrual(currency, amount, source, type);
}

void virtualCurrencyPaimentEvent(Runtime& runtime, const std::string& id, std::string_view type, std::int32_t amount,
                                 const VirtualCurrencyTransaction& resources) {
    runtime.analytics().virtualCurrencyPayment(id, type, amount, amounts(resources));
}

void virtualCurrencyPaimentEvent(Runtime& runtime, const std::string& id, std::string_view type, std::int32_t amount,
                                 const std::string& currency, std::int64_t price) {
    runtime.analytics().virtualCurrencyPayment(id, type, amount, Json{{currency, price}});
}

void realCurrencyPaimentEvent(Runtime& runtime, const std::string& transactionId, double price,
                              const std::string& productId, const std::string& currency) {
    runtime.analytics().realCurrencyPayment(transactionId, price, productId, currency);
}

void startProgressionEvent(Runtime& runtime, const std::string& eventname) {
    const std::string last = runtime.preferences().getString(Utility::LAST_PROGRESSION_EVENT);
    // The preference reads as empty until a first progression has finished.
    runtime.analytics().progressionStart(eventname, last.empty() ? "install" : last, 1);
}

void finishProgressionEvent(Runtime& runtime, const std::string& eventname, bool success,
                            const std::map<std::string, std::int64_t>& spent,
                            const std::map<std::string, std::int64_t>& earned, std::int32_t duration) {
    // Only -1 means no duration; 0 is sent as a real value.
    runtime.analytics().progressionFinish(eventname, success, amounts(spent), amounts(earned),
                                          duration == -1 ? std::nullopt : std::optional<std::int32_t>(duration));
    // Stored after failures as well as successes. Dropping the suffix makes a continued run and a
    // plain one leave the same name for the next start.
    runtime.preferences().setString(Utility::LAST_PROGRESSION_EVENT, withoutContinue(eventname));
}

void setUserProperties(Runtime& runtime, std::int64_t age, std::int32_t genderCode, bool skip) {
    // `skip` wins over the code. Otherwise 1 is female and any other code, 0 included, is male. A
    // skipped form also sends age 1 in place of `age`.
    const UserGender gender = skip ? UserGender::Unknown : genderCode == 1 ? UserGender::Female : UserGender::Male;
    runtime.analytics().setUserCard(gender, skip ? 1 : age);
}

// The player's id is given here, so logCustomEvent adds just the level.
void offerwallEvent(Runtime& runtime, const PlayerBean& player, const std::string& type, std::int32_t amount) {
    // The offer wall's revenue is not reported to attribution: the completion is the whole record.
    logCustomEvent(runtime, player, "offerwall_completed",
                   Json{{"content_type", type}, {"content_amount", amount}, {"user_id", player.id}});
}

}  // namespace kav::EventManager
