#pragma once

namespace kav {

class GameManager;
class Node;
struct RewardPictures;

// "CardsPanel", registered as the panel of the cards tab: the catalogue's title, its three tabs with their
// badges, a scrolling grid per tab and the card popup.
Node& buildCardsPanel(Node& parent, GameManager& game, const RewardPictures& pictures);

}  // namespace kav
