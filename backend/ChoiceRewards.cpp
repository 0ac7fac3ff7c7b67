/*
 * Grants the cash and gems of a choice reward up to a limit for each kind, and keeps both the
 * count and the payment in the player's record. Each story has one counter, tied to a single
 * chapter at a time, and the limit is checked against it before anything is credited.
 */
#include "backend/ChoiceRewards.h"

#include <array>
#include <string_view>

#include "backend/AdReward.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

struct RewardKind {
    std::string_view counted;  // the counter's member
    std::int64_t cash;
    std::int64_t gems;
};

// The block type is the position in this array, so reordering the rows would change what each type
// pays and which counter it uses.
constexpr std::array<RewardKind, 3> kKinds = {{
    {"neutralChoices", 150, 0},
    {"gemsChoices", 300, 1},
    {"skillChoices", 250, 1},
}};

Json emptyCounter(int chapter) {
    return {{"chapterIndex", chapter}, {"neutralChoices", 0}, {"skillChoices", 0}, {"gemsChoices", 0}};
}

// The story's counter, started afresh when it counts another chapter.
Json& counterOf(Json& record, const std::string& storyId, int chapter) {
    Json& counters = record["server"]["choiceRewardCounters"];
    if (!counters.is_object()) counters = Json::object();
    Json& counter = counters[storyId];
    const Json* counted = findMember(counter, "chapterIndex");
    // An index that is missing or unreadable also differs from the chapter, so it starts the
    // counter afresh too.
    if (!counted || readIntStrict(*counted) != chapter) counter = emptyCounter(chapter);
    return counter;
}

Json rewardResult(Json counter, std::int64_t cash, std::int64_t gems) {
    return {{"status", "succeeded"},
            {"choiceRewardCounter", std::move(counter)},
            {"cashReward", cash},
            {"gemsReward", gems}};
}

}  // namespace

std::optional<Json> grantChoiceReward(Json& record, const std::string& storyId, int chapter, int blocType) {
    // Tested first, so an unknown type neither indexes past the table nor touches the record.
    if (blocType < 0 || blocType >= static_cast<int>(kKinds.size())) return std::nullopt;
    const RewardKind& kind = kKinds[static_cast<std::size_t>(blocType)];
    Json& counter = counterOf(record, storyId, chapter);
    Json& counted = counter[std::string(kind.counted)];
    // With a limit of 2, stored counts of 0 and 1 still pay out and become 1 and 2; a count of 2
    // ends the call before the balances change.
    const std::int64_t granted = readIntStrict(counted).value_or(0);
    if (granted >= kRewardsPerKind) return std::nullopt;
    counted = granted + 1;
    earn(record, "CS", kind.cash);
    earn(record, "GM", kind.gems);
    Json result = rewardResult(counter, kind.cash, kind.gems);
    // Last: a new member of the record may move the counter.
    offerAdBonus(record, AdBonusKind::RewardedChoice, {kChoiceAdDiamonds});
    return result;
}

Json noChoiceReward() { return rewardResult(emptyCounter(0), 0, 0); }

}  // namespace kav
