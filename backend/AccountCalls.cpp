/*
 * Answers the client calls for title data, statistics, events, display names, account lookups and
 * push tokens. A call checks the request's body first and returns an ApiError before it stores
 * anything; the writes then go through the store, whose failures become API errors too. Apart from
 * getTitleData the calls use request.caller directly, so a logged-in player has to be set before
 * they run. Those that change the account edit it in place and save it with savePlayer.
 */
#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "backend/CallSupport.h"
#include "backend/ClientCalls.h"
#include "backend/DisplayName.h"
#include "backend/RandomText.h"

namespace kav {
namespace {

constexpr std::size_t kLongestEventName = 64;

// A name of 64 characters passes and one of 65 does not. The cast is needed because std::isalnum
// is undefined for negative values, which bytes outside ASCII have where char is signed.
bool isEventName(const std::string& name) {
    return name.size() <= kLongestEventName &&
           std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::expected<std::vector<std::string>, ApiError> titleDataKeys(const Json& body) {
    const Json* keys = findMember(body, "Keys");
    // No Keys, or null, is a valid request and gives an empty list; one entry that is not a text
    // refuses the whole request.
    if (!keys || keys->is_null()) return std::vector<std::string>();
    if (!keys->is_array()) return std::unexpected(invalidParams("Keys must be a list of texts"));
    std::vector<std::string> names;
    for (const Json& key : *keys) {
        if (!key.is_string()) return std::unexpected(invalidParams("Keys must be a list of texts"));
        names.push_back(key.get<std::string>());
    }
    return names;
}

struct Statistic {
    std::string name;
    // Wider than the values let through, so that readStatistic can see a number beyond 32 bits and
    // refuse it instead of wrapping it.
    std::int64_t value;
};

std::expected<Statistic, ApiError> readStatistic(const Json& entry) {
    auto name = requiredText(entry, "StatisticName");
    if (!name) return std::unexpected(name.error());
    const Json* value = findMember(entry, "Value");
    // A missing Value and one that readIntStrict refuses both leave this empty and share the error
    // below. 2147483647 is accepted, 2147483648 is not.
    const auto number = value ? readIntStrict(*value) : std::nullopt;
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        return std::unexpected(invalidParams("a statistic's Value must be a 32-bit integer"));
    return Statistic{std::move(*name), *number};
}

// The caller sees its own login ids; anyone else's stay private.
Json accountInfo(const Account& account, bool own) {
    // TitleInfo is present even for a player without a display name, then as an empty object.
    Json info = {{"PlayFabId", account.playFabId}, {"TitleInfo", Json::object()}};
    if (!account.displayName.empty()) info["TitleInfo"]["DisplayName"] = account.displayName;
    if (!own) return info;
    if (account.customId) info["CustomIdInfo"] = {{"CustomId", *account.customId}};
    if (account.googleId) info["GoogleInfo"] = {{"GoogleId", *account.googleId}};
    if (account.gameCenterId) info["GameCenterInfo"] = {{"GameCenterId", *account.gameCenterId}};
    return info;
}

}  // namespace

CallResult getTitleData(CallRequest& request) {
    auto keys = titleDataKeys(request.body);
    if (!keys) return std::unexpected(keys.error());
    return request.state.titleData.answer(*keys);
}

CallResult updatePlayerStatistics(CallRequest& request) {
    const Json* list = findMember(request.body, "Statistics");
    if (!list || !list->is_array() || list->empty())
        return std::unexpected(invalidParams("Statistics must be a list of {StatisticName, Value}"));
    // The whole list is read before the first write, so a bad third entry is refused while the
    // first two are still unstored.
    std::vector<Statistic> statistics;
    for (const Json& entry : *list) {
        auto statistic = readStatistic(entry);
        if (!statistic) return std::unexpected(statistic.error());
        statistics.push_back(std::move(*statistic));
    }
    for (const Statistic& statistic : statistics)
        if (auto set = request.state.store.setStatistic(request.caller->playFabId, statistic.name, statistic.value);
            !set)
            return std::unexpected(storageFailure(set.error()));
    return Json::object();
}

CallResult writePlayerEvent(CallRequest& request) {
    auto name = requiredText(request.body, "EventName");
    if (!name) return std::unexpected(name.error());
    if (!isEventName(*name)) return std::unexpected(invalidParams("EventName holds up to 64 letters, digits and _"));
    const Json* body = findMember(request.body, "Body");
    if (body && !body->is_null() && !body->is_object()) return std::unexpected(invalidParams("Body must be an object"));
    // A missing or null Body is stored as an empty object, so a stored event carries an object in
    // each case; a text or a list was refused above.
    const Json stored = body && body->is_object() ? *body : Json::object();
    if (auto added = request.state.store.addEvent(request.caller->playFabId, *name, stored, request.nowMs); !added)
        return std::unexpected(storageFailure(added.error()));
    // The id is made for the reply alone: addEvent is not given it, so it cannot be used to look
    // the event up.
    return Json{{"EventId", randomText(32, kLowerHexDigits)}};
}

CallResult updateUserTitleDisplayName(CallRequest& request) {
    const Json* name = findMember(request.body, "DisplayName");
    // An empty text gets past this test; whether it may be a name is for checkDisplayName to
    // decide.
    if (!name || !name->is_string()) return std::unexpected(invalidParams("DisplayName must be a text"));
    const std::string wanted = name->get<std::string>();
    Account& caller = *request.caller;
    // Asked before the account is touched, so a refused name leaves the caller as it was.
    if (auto usable = checkDisplayName(request.state.store, wanted, caller.playFabId); !usable)
        return std::unexpected(usable.error());
    caller.displayName = wanted;
    if (auto saved = savePlayer(request.state.store, caller); !saved) return std::unexpected(saved.error());
    return Json{{"DisplayName", wanted}};
}

CallResult getAccountInfo(CallRequest& request) {
    const Json* asked = findMember(request.body, "PlayFabId");
    // No id, null and the caller's own id all mean the caller, who is answered without a lookup in
    // the store. A number or a list compares unequal to the id and goes on to the type check
    // below.
    if (!asked || asked->is_null() || *asked == request.caller->playFabId)
        return Json{{"AccountInfo", accountInfo(*request.caller, true)}};
    if (!asked->is_string()) return std::unexpected(invalidParams("PlayFabId must be a text"));
    auto other = request.state.store.find(asked->get<std::string>());
    // The result has two layers: the outer one fails when the store does, the inner one is empty
    // when no player has the id.
    if (!other) return std::unexpected(storageFailure(other.error()));
    if (!*other) return std::unexpected(ApiError{ApiErrorKind::AccountNotFound, "no player has that id"});
    return Json{{"AccountInfo", accountInfo(**other, false)}};
}

CallResult androidDevicePushNotificationRegistration(CallRequest& request) {
    auto token = requiredText(request.body, "DeviceToken");
    if (!token) return std::unexpected(token.error());
    // An account holds one token, so registering a second device replaces the first.
    request.caller->pushToken = *token;
    if (auto saved = savePlayer(request.state.store, *request.caller); !saved) return std::unexpected(saved.error());
    return Json::object();
}

}  // namespace kav
