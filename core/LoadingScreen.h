#pragma once

namespace kav {

class Image;
class Node;

// The loading overlay "LoadingScreen", built inactive, drawn at SortingOrders::loadingScreen (over panels and
// popups, under the error popup). It carries a LoadingSceenScript; its children:
//   Background       full-screen backdrop that takes every tap (the script's Background), translucent at rest
//   Label            "Loading..."
//   LoadingBarTrack  the empty bar
//   LoadingBar       the progress, a horizontal fill from 0 to 1
Node& buildLoadingScreen(Node& parent);

// Named values of displayLoadingScreen's flags, for the calls to read.
namespace Overlay {
inline constexpr bool SHOW = true;
inline constexpr bool HIDE = false;
inline constexpr bool OPAQUE = false;
inline constexpr bool TRANSPARENT = true;
}  // namespace Overlay

// Empties the bar, shows or hides the overlay, then sets its look (also when hidden, so the look carries over
// to the next show).
void displayLoadingScreen(Node& loadingScreen, Image& loadingBarImage, bool show, bool transparent);

}  // namespace kav
