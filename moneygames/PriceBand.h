#pragma once

namespace kav {

class Chart;
class Node;

// Lays `band`, a child of the chart's node, across the chart at `price`: as wide as the horizontal view and ending
// at x = `endX`, `thickness` canvas units high on screen whatever the vertical view. Hidden when none of it is in
// view.
void placePriceBand(const Chart& chart, Node& band, double endX, double price, float thickness);

}  // namespace kav
