#pragma once

#include <memory>
#include <vector>

#include "moneygames/RealEstateData.h"

namespace kav {

class GameManager;
class Node;
class SpriteFolder;

// "RealEstatePanel", registered as the panel of real estate: the carousel of property cards, its arrows and the
// action area. Its pictures come from `pictures` (the content tool's estate_* pictures and frames and the reward
// pictures' icon_cash; flat colours without them). Children:
//   RealEstatePanel  Header [Back, Title], Cards (the carousel's view) [Row [Card0.. [Frame, Picture, Title,
//     Income [Caption, Value], NextLevel [Caption, Value], RequiredLevel [Text]]], Center], Previous, Next,
//     Action [Limit [Caption, Value], Main [Face, Label, Cost [Icon, Value]]]
Node& buildRealEstatePanel(Node& parent, GameManager& game, std::shared_ptr<const SpriteFolder> pictures,
                           std::vector<RealEstateData> properties = realEstateCatalogue());

}  // namespace kav
