#pragma once

namespace kav {

class Node;

// The first-screen panel "FirstScreen", built inactive, drawn at SortingOrders::firstScreen. Its children by
// index, which showFirstScreen relies on:
//   FirstScreen
//     [0] Background   full screen, takes every tap behind the panel
//     [1] Content      [0] Title
//                      [1] StartHint (hidden until the panel is shown)
Node& buildFirstScreenPanel(Node& parent);

// Shows the panel and its start hint.
void showFirstScreen(Node& firstScreenPanel);

}  // namespace kav
