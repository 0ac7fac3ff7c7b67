#pragma once

namespace kav {

class GameManager;
class Node;
class SpriteFolder;

// "InvestmentsPanel": the hub's five entries, each with its picture (from `pictures`, the content tool's
// hub_* files; a flat colour without one), its tip and its marker, and the word game's gauge, countdown and
// video button.
Node& buildInvestmentsPanel(Node& parent, GameManager& game, const SpriteFolder& pictures);

}  // namespace kav
