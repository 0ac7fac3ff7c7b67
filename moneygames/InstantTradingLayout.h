#pragma once

#include <memory>

namespace kav {

class GameManager;
class Node;
struct Sprite;

// "InstantTradingPanel", registered as the panel of instant trading; `illustration` is the first page's picture
// (the hub's hub_trading), a flat card without it. Children:
//   InstantTradingPanel  Back, Heading, FirstPanel [Illustration, MinBid [Label, Amount], MaxBid [Label, Amount],
//     DailyChances [Text, Icons [0..2], NoChance [Label, Timer, AdChance [Label]]]],
//   SecondPanel [Cash [Caption, Value], Profit [Caption, Value], GraphGround [Graph [Area]], Buy, Sell, TapToStart,
//     WinFx [Label], DarkTapToClose [Label]]
Node& buildInstantTradingPanel(Node& parent, GameManager& game, std::shared_ptr<const Sprite> illustration);

}  // namespace kav
