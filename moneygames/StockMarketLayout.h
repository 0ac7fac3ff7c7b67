#pragma once

#include "moneygames/StockInfo.h"

namespace kav {

class GameManager;
class Image;
class Node;
class StockSparkline;
class Text;

// The views of one stock row, by the row's index under the stock list.
struct StockRowViews {
    Node* marker = nullptr;  // shown while a bet is open on the stock
    Node* logo = nullptr;
    Text* name = nullptr;
    Text* price = nullptr;
    Text* change = nullptr;
    StockSparkline* sparkline = nullptr;
};
StockRowViews stockRow(Node& stockList, int index);

// The parts of the chart popup the panel writes beside its own fields.
struct StockPopupViews {
    Text* bandLabel = nullptr;
    Image* bandLabelGround = nullptr;
    Text* estimateLabel = nullptr;
    Text* estimateAmount = nullptr;
};
StockPopupViews stockPopup(Node& graphPop);
Node& stockPopupCard(Node& graphPop);

// A logo view of the layout shows `logo`.
void showLogo(Node& logoView, const StockLogo& logo);

// "StockMarketPanel", registered as the panel of the stock market: the list of five stock rows under the heading
// and the data countdown, and the chart popup over it, hidden.
Node& buildStockMarketPanel(Node& parent, GameManager& game);

}  // namespace kav
