/*
 * Turns a finished chapter's reward into the data of its popup, with the title chosen by whether
 * the story is over.
 */
#include "library/ChapterRewardMessage.h"

#include <cstdint>
#include <string>

#include "core/player/StoryReward.h"
#include "core/utility/NumberFormat.h"

namespace kav {
namespace {

constexpr std::int64_t kShownInFull = 9999;

void addRow(MessageInfo& info, const char* title, ResourceType type, std::int64_t amount) {
    // An amount of zero or less gets no row, so a reward without cash, gems or tickets leaves the
    // list empty, and takeChapterReward then shows no popup.
    if (amount <= 0) return;
    info.rewards.push_back({title, type, RewardValue(Utility::reduceNumber(amount, kShownInFull), amount, true)});
}

}  // namespace

MessageInfo chapterRewardMessage(const StoryReward& reward, bool storyFinished) {
    MessageInfo info;
    info.category = MessageCategory::BADGE;
    // The chapter's own kind for its header; a badge of this kind offers no video.
    info.type = MessageType::CHAPTER_ADS;
    info.title = storyFinished ? "ADVENTURE COMPLETED" : "CHAPTER COMPLETED";
    addRow(info, "CASH", ResourceType::CASH, reward.cash);
    addRow(info, "DIAMONDS", ResourceType::GEMS, reward.gems);
    addRow(info, "TICKETS", ResourceType::TICKETS, reward.tickets);
    return info;
}

}  // namespace kav
