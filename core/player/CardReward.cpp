#include "core/player/CardReward.h"

#include "core/player/PlayerRecordJson.h"

namespace kav {

CardReward readCardReward(const Json& object) {
    CardReward reward;
    // Read as a member, so that JSON text is parsed and anything that is no object is logged, as in any record.
    const Json holder = Json{{"card", object}};
    JsonBinder outer(holder, "CardReward");
    const std::optional<Json> card = objectMember(outer, "card");
    if (!card) return reward;
    JsonBinder binder(*card, "CardReward");
    reward.card = readRecordMember<CardInfo>(binder, "cardInfo");
    if (!reward.card) return reward;
    binder.field("socialPointsReward", reward.socialPoints);
    if (findMember(*card, "levelup") == nullptr) return reward;
    reward.unlockedCardList = objectMember(binder, "unlockedCardList");
    reward.levelupData = readTextMapMember(binder, "levelupData");
    return reward;
}

}  // namespace kav
