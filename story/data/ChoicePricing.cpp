/*
 * Works out what a choice costs and the keys it is recorded and looked up under; both keys start
 * from the same text, so they differ only in the chapter prefix.
 */
#include "story/data/ChoicePricing.h"

namespace kav {

int effectivePrice(const StoryChoiceSerialized& choice, int defaultGemsPrice) {
    return choice.price > 0 && defaultGemsPrice > 0 ? defaultGemsPrice : choice.price;
}

namespace {

StoryText choiceKey(const StoryChoiceSerialized& choice, int effectivePrice) {
    // A paid choice with next node "n7" and id "c1" gives "n7"; a free one without gift or save
    // gives "c1".
    const bool keptByNode = effectivePrice > 0 || choice.gemsGift > 0 || choice.action == "save";
    return keptByNode ? choice.nextNodeId : choice.id;
}

}  // namespace

std::string recordKey(const StoryChoiceSerialized& choice, int chapterIndex, int effectivePrice) {
    const StoryText key = choiceKey(choice, effectivePrice);
    return key.empty() ? key : "ch_" + std::to_string(chapterIndex) + "_" + key;
}

std::string badgeKey(const StoryChoiceSerialized& choice, int chapterIndex, int effectivePrice) {
    const StoryText key = choiceKey(choice, effectivePrice);
    return key.starts_with("ch_") ? key : recordKey(choice, chapterIndex, effectivePrice);
}

}  // namespace kav
