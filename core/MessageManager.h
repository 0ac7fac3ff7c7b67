#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AdBonus.h"
#include "core/MessageInfo.h"
#include "core/ResourceType.h"
#include "platform/data/SpriteFolder.h"
#include "platform/media/Tween.h"
#include "platform/sched/Routine.h"
#include "platform/sched/TaskHandle.h"
#include "platform/services/BackendRecords.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class Animator;
class Button;
class GameManager;
class Image;
class Node;
class Runtime;
class Text;

// The header picture of one kind of message.
struct MessageTypeInfo {
    MessageType messageType = MessageType::PURCHASE;
    std::string messageSprite;
};

// The pictures of one resource: in a reward row, and on the particles that fly it to its counter.
struct RewardPicture {
    ResourceType type = ResourceType::CASH;
    std::string rewardSprite;
    std::string flyingSprite;
};

// One reward of the message on screen that flies to its top-bar counter when the popup closes.
struct FlyingReward {
    FlyingReward(Node* flyingParticle, std::int64_t flyingValue, ResourceType type)
        : flyingParticle(flyingParticle), flyingValue(flyingValue), type(type) {}

    Node* flyingParticle = nullptr;  // inside the reward's picture
    std::int64_t flyingValue = 0;
    ResourceType type = ResourceType::CASH;
};

// What the caller of showMessage wants run for that one message: closeAct when the player taps it closed,
// rvButtonAct as the action of the bonus follow-up after a watched ad.
struct MessageActions {
    std::function<void()> closeAct;
    std::function<void()> rvButtonAct;
};

// An action set right after showMessage returns. It goes to the message just queued, so a later message can
// never run an earlier one's action, and it runs at most once.
class QueuedAction {
public:
    QueuedAction& operator=(std::function<void()> action);

private:
    friend class MessageManager;
    std::function<void()>* target_ = nullptr;  // null while nothing is queued
};

// The shared reward popup: shows one queued message at a time in one of three layouts (level-up, a grid of up to
// ten rewards, a message with at most one reward), offers a watch-an-ad bonus for some kinds, and closes on a tap
// anywhere once its layout is done. The game manager's queue drives it.
class MessageManager : public Behaviour {
public:
    static constexpr std::size_t badgeCells = 10;  // 5 lines of 2 cells

    explicit MessageManager(Runtime& runtime) : runtime_(runtime) {}

    // The game manager whose queue the popup shows: the popup is made before it, so the scene hands it over next.
    void setGameManager(GameManager& game) { game_ = &game; }

    // The queue tells the popup about each message it takes in and lets go, so that actions follow them.
    void messageQueued();
    void messageLeft();

    // Opens the popup for the message at the head of the queue.
    void init(MessageInfo message);
    void reset();
    // The watch-ad button.
    void rvButtonAction();
    // A tap anywhere on the popup: closes it once closing is allowed, after the message's closeAct.
    void screenTapped();
    // Closes the popup and lands its rewards.
    void close();

    // The bonus follow-up's action: the shown message's rvButtonAct, handed out once.
    std::function<void()> takeRvButtonAct();

    // The watched ad's reward has arrived: the backend grants the bonus ("rewardPlayerViaRV"), then the value
    // labels count up (or down) to it, or, for the two diamond offers, the popup closes and the diamonds follow
    // in a popup of their own. A failed request lets the player close the popup again.
    void getAdsRewards();
    // The ad was closed or could not show before its reward: nothing to wait for, the popup may close again.
    void adDismissed();
    void playRewardSound();

    MessageInfo info;
    Text* title = nullptr;
    Button* RVButton = nullptr;  // its parent is the watch-ad row; its child "Label" the label
    std::vector<RewardPicture> rewards;
    std::vector<MessageTypeInfo> messages;
    Image* mainImage = nullptr;
    Node* badgePanel = nullptr;
    Node* revenueHolder = nullptr;  // 5 lines of 2 cells
    Node* levelPanel = nullptr;
    Text* newLevel = nullptr;
    Text* oldLevel = nullptr;
    Text* rewardTitle = nullptr;
    Text* rewardValue = nullptr;
    Image* rewardPicture = nullptr;
    Text* levelMessage = nullptr;
    Image* levelUpIcon = nullptr;
    std::string realEstateIcon;
    std::string ethereumIcon;
    Node* normalPanel = nullptr;
    Text* normalMessage = nullptr;
    Image* normalRewardPicture = nullptr;  // its first child is the flyer
    Text* normalRewardValue = nullptr;     // its parent is the reward row
    std::map<ResourceType, std::size_t> rewardIndicesMap;
    std::map<MessageType, std::size_t> messageTypeIndicesMap;
    Animator* mainPanelAnimator = nullptr;
    Node* levelUpAnimationPanel = nullptr;
    std::vector<FlyingReward> flyers;
    bool canClose = false;
    // The value labels a watch-ad bonus counts up, and their amounts.
    std::vector<Text*> adsRewardTextList;
    std::vector<std::int64_t> adsRewardList;
    QueuedAction closeAct;
    QueuedAction rvButtonAct;
    Node* closeButton = nullptr;  // a mark only: the tap anywhere closes
    // The pictures behind the sprite names of the tables, by name.
    std::shared_ptr<const SpriteFolder> pictures;

private:
    struct AdSession {
        bool rewarded = false;
    };

    Routine messageSequence();
    Routine levelSequence();
    Routine normalSequence();
    Routine badgeSequence();
    void showBadgeRow(std::size_t index, const MessageReward& row);
    void arrangeBadgeLines(float spacing);
    void armAdButton(bool showAdButton);
    bool adOfferAllowed() const;
    void showAdRow(bool show);
    // The dim full-screen backdrop: off while the rewards fly, so the top bar shows and takes nothing away.
    void showBackdrop(bool show);
    void bonusGranted(const CloudScriptResult& result, const AdBonus& bonus);
    void countUpBonus(const AdBonus& bonus);
    void retargetFlights(std::size_t row, std::int64_t target);
    // The diamonds a watched ad brought, in a popup of their own whose action is the offer's `rvButtonAct`.
    Routine showNextPop(MessageType type, std::int32_t amount, std::function<void()> action);
    // The flights of `flyers` to their top-bar counters, one after another; then the queue goes on.
    Routine rewardsToHud();
    Routine fly(const FlyingReward& flight);
    const RewardPicture& rewardPictureOf(ResourceType type) const;
    // Names the picture and gives it the loaded sprite of that name; without one it stays a named placeholder.
    void showPicture(Image& image, const std::string& name) const;
    // A reward row's picture and its flyer's.
    void showRewardPicture(Image& picture, ResourceType type) const;
    MessageActions& shownActions() { return actions_.front(); }

    Runtime& runtime_;
    GameManager* game_ = nullptr;
    // One entry per queued message, in queue order; the front belongs to the message on screen.
    std::deque<MessageActions> actions_;
    TaskHandle sequence_;
    TaskHandle flights_;
    std::shared_ptr<AdSession> adSession_;
    std::vector<Tween> bonusCounts_;
    std::optional<std::uint8_t> backdropAlpha_;  // the backdrop's own dim, learnt at the first message
};

}  // namespace kav
