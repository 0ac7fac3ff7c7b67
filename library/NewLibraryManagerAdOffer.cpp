// The library's offer of a rewarded video after a chapter, and the rating check that follows it.
#include <string>

#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/MessageManager.h"
#include "core/RewardedAdManager.h"
#include "core/RunOnce.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/TitleConfig.h"
#include "library/NewLibraryManager.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

constexpr double kOfferDelaySeconds = 1.0;

// The current story has no chapter left to play.
bool storyFinished(const PlayerBean& player) {
    if (!player.currentStoryId || !player.storiesState) return false;
    const auto state = player.storiesState->find(*player.currentStoryId);
    return state != player.storiesState->end() && state->second.chapterId > state->second.chapterCount;
}

}  // namespace

void NewLibraryManager::showAdsPop() { startRoutine(adsPop(), "end-of-chapter ad offer"); }

Routine NewLibraryManager::adsPop() {
    const std::int32_t chapterCompletedCounter = game_.currentPlayer.chaptersCompleted;
    const int group = game_.runtime().preferences().getInt(Utility::SHOW_ADS_AB_TEST, 1);
    if (!game_.maxManager().IsRewardedAdReady(RVAdUnits::MESSAGE_RV) ||
        !Utility::adOfferAllowed(chapterCompletedCounter, game_.currentPlayer.level, group)) {
        game_.checkRatingPopup(chapterCompletedCounter);
        co_return;
    }
    game_.addOrUpdateFlag(AD_UNIT, std::string("chapter_finish"));
    co_await Wait::seconds(kOfferDelaySeconds);
    MessageInfo offer;
    offer.category = MessageCategory::NORMAL;
    offer.type = MessageType::CHAPTER_ADS;
    offer.title = storyFinished(game_.currentPlayer) ? "ADVENTURE COMPLETED" : "CHAPTER COMPLETED";
    offer.message = "EARN A REWARD BY WATCHING A VIDEO!";
    game_.showMessage(std::move(offer));
    // Closed, or watched and its diamonds shown: the rating check runs once either way.
    const std::function<void()> rate = runOnce([&game = game_, chapterCompletedCounter] {
        game.checkRatingPopup(chapterCompletedCounter);
    });
    game_.messageObject->closeAct = rate;
    game_.messageObject->rvButtonAct = rate;
}

}  // namespace kav
