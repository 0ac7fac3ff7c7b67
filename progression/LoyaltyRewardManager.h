#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/KAVMonoBehaviour.h"
#include "core/player/LoyaltyRecords.h"
#include "platform/sched/TaskHandle.h"

namespace kav {

class GameManager;
class Node;
class ScrollView;
class Text;
class WallClock;

// What the claim of a day's reward hands the loyalty chest: one currency, or the card reward object.
struct LoyaltyClaim {
    std::int32_t cash = 0;
    std::int32_t gems = 0;
    std::int32_t tickets = 0;
    Json card;  // null for a currency
};

// The login calendar: the month's days with today's reward, the time to the next one and the days until it
// resets. Its claim hands today's reward, which came with the player's record, to the loyalty chest.
class LoyaltyRewardManager : public KAVMonoBehaviour {
public:
    // The calendar is made before the game manager and handed it next.
    void setGameManager(GameManager& game) { game_ = &game; }

    ScrollView* Scroll = nullptr;
    Node* ElementContainer = nullptr;
    Node* dayTemplate = nullptr;
    Text* Title = nullptr;
    Text* SubTitle = nullptr;
    Text* ResetText = nullptr;
    LoyaltyRewardData reward;

    void awake() override;
    // `current` is today's index in `list`; `time` the milliseconds to the next reward.
    void init(const std::vector<LoyaltyRewardBean>& list, const LoyaltyRewardData& todayReward, std::int32_t current,
              std::int64_t time);
    static int getType(std::string_view type);
    void getReward();

    // How many days of a list of `listLength` show in a month of `daysInMonth` days with today at `current`.
    static int cellCount(int listLength, int daysInMonth, int current);
    static LoyaltyClaim claimOf(const LoyaltyRewardData& reward);

private:
    Routine setUp(std::vector<LoyaltyRewardBean> list, std::int32_t current);
    Routine countDown(std::int64_t remaining);
    void clearCells();
    void addCell(const LoyaltyRewardBean& day, int index, std::int32_t current);

    GameManager* game_ = nullptr;
    TaskHandle setUp_;
    TaskHandle countdown_;
};

// "LoyaltyRewardPanel", built hidden over the panels and under the chest screen; the LoyaltyRewardManager sits on
// the returned node.
//   LoyaltyRewardPanel  Backdrop, Card: Title, SubTitle, Scroll [Content: Day (template), cells...], ResetText, Claim
Node& buildLoyaltyRewardPanel(Node& parent);

}  // namespace kav
