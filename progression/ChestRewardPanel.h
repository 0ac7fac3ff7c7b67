#pragma once

namespace kav {

class GameManager;
class Node;
struct RewardPictures;

// "ChestReward": the animated chest screen's template, one screen a reward. Its animator's states are short
// motions of the chest and the reward card; each show-off sets the screen's trigger as its card arrives.
Node& buildChestRewardPanel(Node& parent, GameManager& game, const RewardPictures& pictures);

}  // namespace kav
