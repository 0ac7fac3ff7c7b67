/*
 * Fills a StoryReward from the reply's JSON, plain fields first and then the nested records and
 * maps. Each nested member is assigned only when it could be read, so an absent one leaves what
 * the record held before.
 */
#include "core/player/StoryReward.h"

#include "core/player/PlayerRecordJson.h"

namespace kav {
namespace {

CardInfoGroup readCardInfoGroup(const Json& object) {
    CardInfoGroup group;
    JsonBinder binder(object, "CardInfoGroup");
    binder.field("cardSubType", group.cardSubType)
        .field("isEmpty", group.isEmpty)
        .field("socialPointsReward", group.socialPointsReward);
    if (auto card = readRecordMember<CardInfo>(binder, "cardInfo")) group.cardInfo = std::move(*card);
    // Of the player's copies just the count is taken; the rest of myCard keeps its defaults.
    if (auto copies = objectMember(binder, "myCard"))
        JsonBinder(*copies, "MyCardInfo").field("number", group.myCard.number);
    return group;
}

}  // namespace

// oldStoryId is not read here, so filling a record leaves the client's value alone.
void readRecord(const Json& object, StoryReward& record) {
    JsonBinder binder(object, "StoryReward");
    binder.field("gems", record.gems)
        .field("tickets", record.tickets)
        .field("cash", record.cash)
        .field("level", record.level)
        .field("chaptersCompleted", record.chaptersCompleted)
        .field("goalAchievedInfo", record.goalAchievedInfo)
        .field("currentStoryId", record.currentStoryId)
        .field("deleteSharedStoryId", record.deleteSharedStoryId);
    if (auto card = objectMember(binder, "card")) record.card = readCardInfoGroup(*card);
    // An empty object still sets storiesState, to an empty map; in a fresh record a missing or
    // null member leaves it nullopt.
    if (auto states = readRecordMapMember<StoryState>(binder, "storiesState")) record.storiesState = std::move(*states);
    if (auto maps = readStoryTextMapsMember(binder, "storyChoices")) record.storyChoices = std::move(*maps);
    if (auto maps = readStoryTextMapsMember(binder, "storyCharacterVariations"))
        record.storyCharacterVariations = std::move(*maps);
    if (auto maps = readStoryTextMapsMember(binder, "storyCharacterChoices"))
        record.storyCharacterChoices = std::move(*maps);
}

}  // namespace kav
