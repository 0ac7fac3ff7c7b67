#pragma once

#include <string>

#include "core/HomePanel.h"
#include "platform/data/Json.h"
#include "platform/sched/Routine.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class GameManager;
class Image;
class Node;
class Text;
struct StoryReward;
struct StoryState;

// The library: the home panel that lists the player's stories. This plain form lists each story with its
// chapter; covers, the carousel and the story popup join it later.
class NewLibraryManager : public HomePanel, public SingleInstance<NewLibraryManager> {
public:
    explicit NewLibraryManager(GameManager& game) : SingleInstance(this, "library panels"), game_(game) {}

    Node* chestRewardButton = nullptr;  // the free chest, shown once it is ready
    Text* chestTimeText = nullptr;      // the free chest's time left, while it waits
    // The story popup: one story's next episode, its progress and price, and Play.
    Node* storyPopup = nullptr;
    Text* description = nullptr;
    Text* progressText = nullptr;
    Image* bar = nullptr;
    Image* chapterImage = nullptr;
    Text* startButtonText = nullptr;
    Node* ticketIcon = nullptr;
    Image* genderIconImage = nullptr;
    Node* coverPHIcon = nullptr;
    std::string popupStoryId;

    void awake() override;
    void start() override;
    void chestReady() override;

    // The popup of a story from a chapter's end or a deep link; nothing for a story without a chapter to play.
    void openStoryInfoAfterLevlup(const std::string& storyId, bool afterLevelUp) override;
    // The popup of a tapped story of the lists.
    void openStoryInfo(const std::string& storyId);
    // The popup of a tapped featured cover; nothing for a story without a chapter to play.
    void openFeaturedStoryInfo(const std::string& storyId);
    // A drag on a cover has ended.
    void OnDragEnd();
    // The daily gift: the shop at its daily rewards.
    void getDailyGift();
    void closePopup() override;
    // Acts on the first deep link the game manager left as a flag.
    void deeplink();
    // Play: pays the chapter when it must be paid, unlocks it with the backend, fetches it when missing and opens it.
    void startChapter();
    Routine startChapterAsync();
    // After a chapter: the offer of a rewarded video when the player may see one, then the rating check.
    void showAdsPop() override;

private:
    // The login calendar, when the player's record brought today's reward.
    void showLoyaltyCalendar();
    Routine showFreeChest();
    // Settles a chapter's result, fills the lists, acts on deep links and the tutorial's arrow; then loaded.
    void setup();
    Routine setupOnceDownloaded();
    // During the tutorial's library step: the notification permission, asked for once the library stands.
    Routine askForNotifications();
    // A chapter has just finished: its state, counters and reward go into the player record.
    void takeChapterReward();
    // A starter offer unlocked while a story popup stood shows once it has gone.
    void showDelayedStarterOffer();
    void logEpisodeFinish(const StoryReward& reward, const StoryState* story);
    void sendStoryStats(int chaptersCompleted, const std::string& storyId, bool storyFinished);
    void fillPopup(const StoryState& story);
    void showGenderMark(const std::string& storyId);
    Routine adsPop();

    GameManager& game_;
};

// The story popup of the library panel, hidden until a story is opened.
Node& buildStoryPopup(Node& panel);

// "LibraryPanel", registered as the panel of the library.
Node& buildLibraryPanel(Node& parent, GameManager& game);

}  // namespace kav
