#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/ChestRewardDisplay.h"
#include "platform/data/Sprite.h"
#include "platform/media/Tween.h"
#include "platform/sched/Routine.h"
#include "platform/ui/Geometry.h"

namespace kav {

class Animator;
class ChestAnimationTrigger;
class GameManager;
class Image;
class Node;
class Text;

// The animated chest and bag screen: opens the chest (or bag), reveals cash, gems, tickets and a card one at a
// time, counts each into the player's record and the top bar, reports the opening and, when it closes, hands
// over to what the opening flow owes next. One screen a reward; it destroys itself when it closes.
class chestAnimatedManager : public ChestRewardDisplay {
public:
    explicit chestAnimatedManager(GameManager& game) : game_(game) {}

    // The template's parts, set by its builder.
    Node* container = nullptr;  // carries the Animator and the ChestAnimationTrigger
    Node* barContainer = nullptr;  // children 0-2: the currency bar; 3: the social-points bar
    Image* barImageIcon = nullptr;
    Text* barText = nullptr;
    Node* numberRewardsContainer = nullptr;
    Text* numberRewardsText = nullptr;
    Image* chestImage = nullptr;
    Image* rewardCard = nullptr;
    Image* rewardCardImage = nullptr;
    Text* rewardCardText = nullptr;
    Text* fillBarText = nullptr;
    Image* cardGlow = nullptr;
    // 0 cash, 1 gems, 2 tickets; iconsList[3] social points; rewardContainerImageList[3 + r] a card of rarity r.
    std::vector<std::shared_ptr<const Sprite>> iconsList;
    std::vector<std::shared_ptr<const Sprite>> rewardsImageList;
    std::vector<std::shared_ptr<const Sprite>> rewardContainerImageList;
    std::vector<Color> glowColorList;  // 0-2 the currencies, 3 + r a card of rarity r
    std::shared_ptr<const Sprite> chestSprite;
    std::shared_ptr<const Sprite> bagSprite;

    std::int32_t cashValue = 0;
    std::int32_t gemsValue = 0;
    std::int32_t ticketValue = 0;
    std::int32_t socialPointsValue = 0;
    CardInfo cardInfo;  // a card counts only with a name
    std::int32_t rewardCount = 0;
    bool animationFinished = false;
    ChestType chestType = ChestType::FREE_CHEST;
    std::int32_t chaptersCompleted = 0;

    void onDestroy() override;

    void init(std::int32_t cash, std::int32_t gems, std::int32_t ticket, std::optional<CardInfo> card,
              std::int32_t socialPoints, ChestType type, std::int32_t chCompleted) override;
    void initBagAnimation(std::int32_t gems, std::int32_t cash, std::int32_t ticket, std::optional<CardInfo> card,
                          std::int32_t socialPoints) override;
    // Closes the screen and hands over, once.
    void exit();
    // Acts on the first pending deep link after the loyalty chest.
    void deeplink();

private:
    // The parts below the template's own fields, and the closing tap.
    void bindParts();
    Routine opening();
    Routine reveal();
    Routine revealCurrency(int index);
    Routine revealCard();
    Routine awaitShowOff();
    void countCurrency(int index);
    void countSocialPoints();
    void showSocialPointsStep(std::int64_t value);
    void finishSocialPoints();
    // Adds a revealed amount to the record and the top bar; a second call for the same amount does nothing.
    void credit(int index);
    void logPrizeOpened();
    void handOver();
    bool hasCard() const { return !cardInfo.itemName.empty(); }
    bool isBag() const { return chestType == ChestType::SHOP_BAG; }

    GameManager& game_;
    Animator* animator_ = nullptr;
    ChestAnimationTrigger* trigger_ = nullptr;
    Text* sliderLabel_ = nullptr;
    Image* slider_ = nullptr;
    Text* levelLabel_ = nullptr;
    std::array<bool, 3> credited_{};
    std::optional<std::int64_t> socialPointsTarget_;  // while the social points are being counted
    bool socialPointsCredited_ = false;
    std::int64_t bound_ = 0;
    std::int64_t previous_ = 0;
    Tween countUp_;
    bool closed_ = false;
};

}  // namespace kav
