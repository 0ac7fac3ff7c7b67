/*
 * Works out what a choice costs and the key it is recorded under.
 */
#include "story/ChoicePricing.h"

namespace kav {

int effectivePrice(const StoryChoiceSerialized& choice, int defaultGemsPrice) {
    return choice.price > 0 && defaultGemsPrice > 0 ? defaultGemsPrice : choice.price;
}

// In chapter 3 a free choice with id "a" gives "ch_3_a"; a priced, gift or "save" choice uses
// nextNodeId instead.
std::string recordKey(const StoryChoiceSerialized& choice, int chapterIndex, int effectivePrice) {
    const bool keptByNode = effectivePrice > 0 || choice.gemsGift > 0 || choice.action == "save";
    const std::string& key = keptByNode ? choice.nextNodeId : choice.id;
    if (key.empty()) return key;
    return key.starts_with("ch_") ? key : "ch_" + std::to_string(chapterIndex) + "_" + key;
}

}  // namespace kav
