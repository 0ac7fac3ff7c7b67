#pragma once

#include <memory>

namespace kav {

class GameManager;
class Node;
class SpriteFolder;

// "UpliftPanel", registered as the word game's panel with the game's own quotes; the gem icons come from
// `pictures` (the reward pictures' icon_gems, a flat colour without one). Children:
//   UpliftPanel  Header [Exit, Title], Attempts [Three, Two, One],
//     Board [Text], Helps [Cutter [Label, Gem, Price], Joker [Label, Gem, Price]],
//     Keyboard [Q .. M: each Green, Red, Letter]
Node& buildUpliftPanel(Node& parent, GameManager& game, std::shared_ptr<const SpriteFolder> pictures);

}  // namespace kav
