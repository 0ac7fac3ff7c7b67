#pragma once

// Drawing layers (Node::sortingOrder) of the game scene's shared screens. Panels keep the default layer 0;
// each layer here lies above the ones before it, and takes taps before them.
namespace kav::SortingOrders {

// The first-screen panel: over the panels, under every popup.
inline constexpr int firstScreen = 100;
// The tutorial's blocker: under the control it points at (54) and that control's arrow (55).
inline constexpr int inputBlocker = 53;
// The help bubble: over the panel it explains and the top bar, under the reward panels.
inline constexpr int infoBubble = 550;
// The settings panel: over the home panels, the top bar and the help bubble, under the reward panels.
inline constexpr int settings = 560;
// The free chest and the login calendar: over the panels and the top bar, under the loading overlay of their claim
// and the chest screen it opens.
inline constexpr int rewardPanel = 600;
// The splash: over the panels and the top bar while start-up runs, under the overlays that report on it.
inline constexpr int splash = 700;
// The first-run questionnaire: over the splash it stands on, under the loading overlay of its answer.
inline constexpr int welcomePage = 750;
// The loading overlay: while the game waits, nothing under it can be tapped.
inline constexpr int loadingScreen = 900;
// The level-up panel: it opens over a count-up or a chest, whatever else waits.
inline constexpr int levelUp = 910;
// The reached-goal banner: a short notice over every screen but the popups.
inline constexpr int goalBanner = 915;
// Popups open over the loading overlay, never under it where nobody could answer them.
// The reward popup: over the top bar it counts into, under the lifecycle popups.
inline constexpr int messagePopup = 920;
// The app's lifecycle popups (quit, app update, existing account) and the missing-resources popup.
inline constexpr int popup = 950;
// The onboarding guide: it speaks over every screen and offer but the error popup, and leaves when it is done.
inline constexpr int narrator = 960;
// The error popup: above the loading overlay, because a call that failed while the overlay was up must still
// be answerable.
inline constexpr int errorPopup = 1000;

}  // namespace kav::SortingOrders
