#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "core/PrefabType.h"
#include "core/player/MyAchievement.h"
#include "platform/data/Sprite.h"
#include "platform/media/Tween.h"
#include "platform/sched/Routine.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class Button;
class GameManager;
class Image;
class Node;
class Text;

// One row of the goals screen: a goal type's icon, title, description, rewards and progress, with a go button to
// where the goal progresses or, once it is reached, a collect button; it also flies a collected amount to its
// top-bar counter.
class AchievementElementManager : public Behaviour {
public:
    explicit AchievementElementManager(GameManager& game) : game_(game) {}

    void initialize(const MyAchievement& myAchievement, const std::string& type);
    void collectAchievement();
    void goHandler();
    // One reward flight; the goals screen waits for it to end.
    Routine showFlyingRewad(FlyingReward flyer, std::shared_ptr<const Sprite> flyingSprite);
    void playRewardSound();

    Image* achievementIcon = nullptr;
    Text* titleText = nullptr;
    Text* descriptionText = nullptr;
    Node* progressContainer = nullptr;
    Image* progressImage = nullptr;
    Text* progressText = nullptr;
    Button* goButton = nullptr;
    Button* collectButton = nullptr;
    Color completedBarSprite;
    Color progressBarColor;
    std::vector<std::shared_ptr<const Sprite>> iconsList;
    Text* ticketRewardText = nullptr;
    Text* gemsRewardText = nullptr;
    std::array<std::shared_ptr<const Sprite>, 2> flyingRewardTextures;
    std::array<Node*, 2> flyingRewardParticles{};
    Node* tip = nullptr;  // says why a go button leads nowhere yet
    std::string myAchievementType;
    Node* arrow = nullptr;

private:
    void showTexts(const MyAchievement& goal, const std::string& type);
    // Opens a money game's panel, or says that this build has none yet.
    void openMoneyGame(PrefabType panel);
    void showTip(const std::string& text);

    GameManager& game_;
    std::vector<Tween> flight_;
};

// The pictures of a goal row: the goal types' icons by display index, the ticket and diamond pictures that fly,
// and the currency of the descriptions' "<sprite index= 0>".
struct GoalRowPictures {
    std::vector<std::shared_ptr<const Sprite>> icons;
    std::array<std::shared_ptr<const Sprite>, 2> flyers;
    std::shared_ptr<const Sprite> currency;
};

// A goal row under `parent`.
Node& buildAchievementRow(Node& parent, GameManager& game, const GoalRowPictures& pictures);

}  // namespace kav
