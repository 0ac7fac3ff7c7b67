#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/CloudScriptCallInfo.h"
#include "core/HomePanel.h"
#include "platform/data/Sprite.h"
#include "platform/sched/Routine.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class AchievementElementManager;
class GameManager;
class InertialScrollView;
class Node;
struct RewardPictures;

// The goals screen: one row per goal type in a fixed order, the collection of a reached goal's reward through
// the backend, its flight to the top bar, and the rows rebuilt from the records the backend returns.
class AchievementManager : public HomePanel, public SingleInstance<AchievementManager> {
public:
    // The goal types in display order; the index also picks a row's icon.
    static constexpr std::array<const char*, 6> goalTypes = {"instantTrading", "card",    "mining",
                                                             "chapter",        "trading", "realEstate"};
    static std::optional<int> displayIndex(const std::string& type);

    explicit AchievementManager(GameManager& game) : SingleInstance(this, "goals screens"), game_(game) {}

    void start() override;

    void collectAchievement(const std::string& typeAchievement, AchievementElementManager& elementManager);
    void loadAchievements();
    Routine showReward(std::int32_t gemsReward, std::int32_t ticketsReward, AchievementElementManager& elementManager,
                       std::string typeAchievement, std::int32_t goalLevel);

    // The end of a drag on the rows: a fast one plays the swipe sound.
    void stopDrag();

    std::function<Node&(Node& parent)> achievementElementPrefab;
    InertialScrollView* scrollView = nullptr;
    Node* scrollParent = nullptr;
    std::map<std::string, int> indexByType;
    std::map<int, std::string> typeByIndex;

private:
    void onCollected(const std::string& type, const CloudScriptResult& result);
    AchievementElementManager* row(const std::string& type) const;

    GameManager& game_;
};

// "AchievementPanel", registered as the panel of the goals tab.
Node& buildAchievementPanel(Node& parent, GameManager& game, const RewardPictures& pictures);

}  // namespace kav
