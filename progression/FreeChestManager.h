#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/KAVMonoBehaviour.h"
#include "platform/sched/TaskHandle.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class Button;
class ChestPicture;
class GameManager;
class Node;
class Text;

// The free chest: counts down the game manager's "chestTime" with its collect button disabled, then says the chest
// is ready, enables the button and shows the chest claimable. The button claims it with the backend.
class FreeChestManager : public KAVMonoBehaviour, public SingleInstance<FreeChestManager> {
public:
    explicit FreeChestManager(GameManager& game) : SingleInstance(this, "free chest panels"), game_(game) {}

    Text* timerText = nullptr;
    Node* timerContainer = nullptr;
    Button* collectButton = nullptr;  // its child 0 is the outline
    Text* descriptionText = nullptr;
    std::array<Color, 2> outlineColors{};  // [0] claimable, [1] waiting
    ChestPicture* chestAnimator = nullptr;

    void awake() override;
    void start() override;
    // Shows the chest's state: the countdown while it waits, then the ready look. A second call starts over.
    void displayRewardInfo();
    void claimReward();

private:
    std::optional<std::int64_t> remaining() const;
    void showWaiting();
    void showReady();
    Routine showRewardInfo();

    GameManager& game_;
    TaskHandle display_;
};

// The remaining time of the free chest: whole hours, then the minutes with two digits ("25h 00min", "0h 07min").
std::string freeChestTime(std::int64_t milliseconds);

// "FreeChestPanel" under `parent`, built hidden; the FreeChestManager sits on the returned node. Children:
//   FreeChestPanel  [0] Backdrop (a tap closes)
//     Card: Title, Close, Chest (ChestPicture), Description, Timer [Label], Collect [0] Outline, [1] Face, [2] Label
Node& buildFreeChestPanel(Node& parent, GameManager& game);

}  // namespace kav
